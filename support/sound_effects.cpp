/*
 * Plays sound effects on two banks of channels, the effect bank and the reserved bank, each kept
 * as three parallel arrays indexed from 1 with element 0 unused. PlaySoundEffect fills a channel.
 * When the number given is out of range, it picks one by turns in the effect bank, or channel 1 in
 * the reserved bank. StopSound records in the Paused array whether a paused channel was looping
 * (2) or not (1), and ResumeSounds replays those channels by that mark. StopSound and the two
 * queries raise a subscript error for a channel outside its bank.
 */
#include "support/sound_effects.h"

#include "platform/program_error.h"
#include "support/music.h"

namespace support {

platform::SoundBuffer EffectBuffers[EffectChannelCount + 1] = {};
int16_t EffectLoaded[EffectChannelCount + 1] = {};
int16_t EffectPaused[EffectChannelCount + 1] = {};
platform::SoundBuffer ReservedBuffers[ReservedChannelCount + 1] = {};
int16_t ReservedLoaded[ReservedChannelCount + 1] = {};
int16_t ReservedPaused[ReservedChannelCount + 1] = {};

// The effect channel the next unnumbered effect takes; it runs 1 to EffectChannelCount and back to
// 1, and InitSound resets it.
int16_t NextEffectChannel = 1;
int16_t SoundVolume = 100;

namespace {

// One bank's arrays; Reserved (any non-zero value) picks the reserved bank.
struct Bank {
    platform::SoundBuffer* Buffers;
    int16_t* Loaded;
    int16_t* Paused;
    int16_t Count;
};

Bank BankOf(int16_t Reserved) {
    if (Reserved != 0) return {ReservedBuffers, ReservedLoaded, ReservedPaused, ReservedChannelCount};
    return {EffectBuffers, EffectLoaded, EffectPaused, EffectChannelCount};
}

// A channel number outside the bank is a subscript out of range.
Bank CheckedBank(int16_t Channel, int16_t Reserved) {
    Bank bank = BankOf(Reserved);
    if (Channel < 1 || Channel > bank.Count) platform::RaiseError(platform::err::SubscriptOutOfRange);
    return bank;
}

}  // namespace

void InitSound() {
    platform::OpenAudio();
    NextEffectChannel = 1;
    InitMusic();
}

void ShutdownSound() { platform::CloseAudio(); }

void PlaySoundEffect(const std::string& FileName, int16_t Reserved, int16_t Channel, int16_t Looping, int16_t Pan) {
    Bank bank = BankOf(Reserved);
    // A channel outside the bank, such as 0, asks for one to be chosen here.
    if (Channel < 1 || Channel > bank.Count) {
        if (Reserved != 0) {
            Channel = 1;  // no turn-taking in the reserved bank
        } else {
            Channel = NextEffectChannel;
            NextEffectChannel = NextEffectChannel == EffectChannelCount ? 1 : NextEffectChannel + 1;
        }
    }
    // The replaced buffer is released, which silences it if it still sounds.
    const platform::SoundBuffer buffer = platform::CreateSoundBuffer(FileName);
    platform::ReleaseSoundBuffer(bank.Buffers[Channel]);
    bank.Buffers[Channel] = buffer;
    // Marking the channel loaded is what lets IsSoundPlaying ask the buffer's status.
    bank.Loaded[Channel] = -1;
    platform::RewindSoundBuffer(buffer);
    // Volume 100 gives 0 and every step below it takes 100 off: 70 gives -3000.
    platform::SetSoundBufferVolume(buffer, -((100 - SoundVolume) * 100));
    platform::SetSoundBufferPan(buffer, Pan);
    platform::PlaySoundBuffer(buffer, Looping != 0);
    platform::LogAudioEvent("sound " + FileName);
}

void StopSound(int16_t Channel, int16_t Reserved, int16_t Pause) {
    Bank bank = CheckedBank(Channel, Reserved);
    if (IsSoundPlaying(Channel, Reserved) == 0) return;  // a silent channel keeps its mark and position
    if (Pause != 0) {
        bank.Paused[Channel] = IsSoundLooping(Channel, Reserved) != 0 ? 2 : 1;
    } else {
        bank.Paused[Channel] = 0;
    }
    platform::StopSoundBuffer(bank.Buffers[Channel]);
    // Only a full stop rewinds; a pause keeps the position for ResumeSounds.
    if (Pause == 0) platform::RewindSoundBuffer(bank.Buffers[Channel]);
}

void StopAllSounds(int16_t EffectBank, int16_t ReservedBank, int16_t Pause) {
    if (EffectBank != 0)
        for (int16_t n = 1; n <= EffectChannelCount; ++n) StopSound(n, 0, Pause);
    if (ReservedBank != 0)
        for (int16_t n = 1; n <= ReservedChannelCount; ++n) StopSound(n, -1, Pause);
}

void ResumeSounds(int16_t EffectBank, int16_t ReservedBank) {
    for (int16_t Reserved : {int16_t{0}, int16_t{-1}}) {
        if ((Reserved == 0 ? EffectBank : ReservedBank) == 0) continue;
        Bank bank = BankOf(Reserved);
        for (int16_t n = 1; n <= bank.Count; ++n)
            if (bank.Paused[n] == 1 || bank.Paused[n] == 2) platform::PlaySoundBuffer(bank.Buffers[n], bank.Paused[n] == 2);
    }
}

int16_t IsSoundPlaying(int16_t Channel, int16_t Reserved) {
    Bank bank = CheckedBank(Channel, Reserved);
    if (bank.Loaded[Channel] == 0) return 0;
    const int32_t status = platform::SoundBufferStatus(bank.Buffers[Channel]);
    // Only these two exact status values count as playing.
    return status == platform::SoundStatusPlaying ||
                   status == (platform::SoundStatusPlaying | platform::SoundStatusLooping)
               ? -1
               : 0;
}

int16_t IsSoundLooping(int16_t Channel, int16_t Reserved) {
    Bank bank = CheckedBank(Channel, Reserved);
    // Unlike IsSoundPlaying, the loaded mark is not checked here.
    const int32_t status = platform::SoundBufferStatus(bank.Buffers[Channel]);
    return status == (platform::SoundStatusPlaying | platform::SoundStatusLooping) ? -1 : 0;
}

}  // namespace support
