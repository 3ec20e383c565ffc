// The sound device: effect buffers made from WAVE files, and one MIDI player
// (a General MIDI synthesiser) that plays through the same device.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Opens the sound device, the effect mixer and the synthesiser. When no sound
// device can be opened the sound goes to a silent output that keeps time, so
// the program still runs. The real platform does the opening on a thread of
// its own and returns at once; the first call below that needs the device or
// the synthesiser waits for it.
void OpenAudio();
// Releases the device and the synthesiser, and forgets the effect and track
// files read.
// Buffers made before stay valid handles but are silent and report that they
// are stopped.
void CloseAudio();

// ---- Effect buffers ----

// A sound buffer holding one whole decoded WAVE file; 0 is no buffer.
using SoundBuffer = int32_t;

// Status bits of a buffer, as SoundBufferStatus reports them.
inline constexpr int32_t SoundStatusPlaying = 1;
inline constexpr int32_t SoundStatusLooping = 4;

// A new buffer, stopped at position 0, holding a WAVE file's samples (a
// program path). Each file is read and checked at its first use and kept for
// the rest of the run (until CloseAudio): later buffers of the same file, by
// any spelling of its path, read nothing from disk and share its samples. A
// missing file raises 53; a file that is not a playable WAVE file, or whose
// samples would take more than 16 MiB in the mixer's format
// (MaxEffectMixerBytes), raises 5; read errors keep the numbers of the file
// layer. A file that fails is not kept: every use of it raises its error again.
SoundBuffer CreateSoundBuffer(const std::string& path);
// Releases a buffer, silencing it. 0 or an unknown buffer is ignored.
void ReleaseSoundBuffer(SoundBuffer buffer);
// The next play starts at the beginning.
void RewindSoundBuffer(SoundBuffer buffer);
// Attenuation in hundredths of a decibel (0 = full volume, -10000 = silent).
void SetSoundBufferVolume(SoundBuffer buffer, int32_t hundredthsOfDecibel);
// -10000 (left only) to 10000 (right only); 0 = centre.
void SetSoundBufferPan(SoundBuffer buffer, int32_t pan);
// Plays from the current position, once or looping. A buffer that is already
// playing goes on; one that played to its end starts again from the beginning.
void PlaySoundBuffer(SoundBuffer buffer, bool looping);
// Stops playing; the position stays.
void StopSoundBuffer(SoundBuffer buffer);
// 0 stopped, 1 playing once, 5 playing and looping.
int32_t SoundBufferStatus(SoundBuffer buffer);

// ---- MIDI player ----
// Music time is the player's clock in milliseconds: it runs while the device
// plays, whether or not a track sounds. Track positions and lengths are
// milliseconds too (from the file's tempo map).

using MidiSegment = int32_t;       // a loaded track; 0 is none
using MidiSegmentState = int32_t;  // one playing instance of it; 0 is none

// Loads a standard MIDI file (a program path) as the player's one track,
// replacing the one loaded before (whose handle then names nothing); each load
// gives a new handle. Each file is read and parsed at its first load and kept
// for the rest of the run (until CloseAudio), as the effect files are: a later
// load of it, by any spelling of its path, reads nothing from disk. A missing
// file raises 53, a file that is not a standard MIDI file raises 5; a file
// that fails is not kept.
MidiSegment LoadMidiSegment(const std::string& path);
// The track's length: the time of its last event.
int32_t MidiSegmentLength(MidiSegment segment);
// Starts the track at once at startMs (General MIDI, from a reset synthesiser);
// with repeatForever it starts over from 0 each time it reaches its end.
MidiSegmentState PlayMidiSegment(MidiSegment segment, int32_t startMs, bool repeatForever);
// Stops that instance at once; nothing happens for another or a finished one.
void StopMidiSegment(MidiSegment segment, MidiSegmentState state);
// True while that instance plays and has not reached its end.
bool IsMidiSegmentPlaying(MidiSegment segment, MidiSegmentState state);
// Silences every note and resets the synthesiser's controllers.
void ResetMidi();
int32_t MidiMusicTime();
// The master volume as attenuation in hundredths of a decibel (0 = none;
// positive values amplify).
void SetMidiMasterVolume(int32_t hundredthsOfDecibel);

// ---- Log ----

// A line for the headless runner's log of sounds and music ("sound ...",
// "music ..."); the virtual platform writes it, the real one to its trace.
void LogAudioEvent(const std::string& event);

}  // namespace platform
