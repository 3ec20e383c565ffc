/*
 * Restarts a random game track once the previous one has stopped. After each start, MusicGrace
 * skips the check for a number of frames.
 */
#include "play/game_music.h"

#include "play/game_clock.h"
#include "support/dice_and_geometry.h"
#include "support/music.h"
#include "support/sound_files.h"

namespace play {

void KeepGameMusicGoing() {
    if (MusicGrace > 0) {
        --MusicGrace;
        return;
    }
    if (support::IsMusicPlaying() != 0 || support::MusicPaused != 0) return;
    support::PlayMusic(support::TrackFile(static_cast<int16_t>(support::Dice(3, 1))), 0, -1);  // tracks 1 to 3
    // For the next 10 calls the playing state is not looked at.
    MusicGrace = 10;
}

}  // namespace play
