// Placeholder until the music lands: no track ever plays.
#include "support/music.h"

namespace support {

std::string MusicFile;
int16_t MusicPaused = 0;

void PlayMusic(const std::string& FileName, int16_t, int16_t) { MusicFile = FileName; }
void StopMusic() { MusicFile.clear(); MusicPaused = 0; }
void PauseMusic() { MusicPaused = -1; }
void ResumeMusic() { MusicPaused = 0; }
void SetMusicVolume(int16_t) {}
void FadeOutMusic(int16_t, int16_t, int16_t, int16_t) { StopMusic(); }
int16_t IsMusicPlaying() { return 0; }

}  // namespace support
