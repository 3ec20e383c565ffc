// The real sound code on a real SDL audio device: SDL's disk driver writes
// everything that is mixed to a file, and sox measures slices of it. An effect
// and a track must be heard while they play, and silence must follow when the
// effect has ended and the music is stopped. This test runs in real time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "support/music.h"
#include "support/sound_effects.h"
#include "tests/audio/audio_fixtures.h"
#include "tests/test_support/work_folder.h"

namespace {

using namespace support;

struct Level {
    double Maximum = -1;  // the largest sample, 0 to 1
    double Rms = -1;
};

// sox's measure of the slice [fromMs, toMs) of the raw 44.1 kHz 16-bit stereo file.
Level Measure(const std::string& file, int32_t fromMs, int32_t toMs) {
    const std::string command = std::string(SOX_EXECUTABLE) + " -t raw -r 44100 -e signed -b 16 -c 2 '" + file +
                                "' -n trim " + std::to_string(fromMs / 1000.0) + " " +
                                std::to_string((toMs - fromMs) / 1000.0) + " stat 2>&1";
    Level level;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return level;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
        std::sscanf(line, "Maximum amplitude: %lf", &level.Maximum);
        std::sscanf(line, "RMS     amplitude: %lf", &level.Rms);
    }
    pclose(out);
    return level;
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(AudioDevice, EffectAndTrackSoundWhilePlayingThenSilence) {
    const testing_support::WorkFolder folder("AudioDevice");
    const std::string output = folder.Path() + "/mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    audio_fixtures::WriteFile("vqdat/sfx/eat.dat", audio_fixtures::WaveTone(0.3, 22050, 1, 16, 1, 0.5));
    audio_fixtures::WriteFile("vqdat/thm/1.dat", audio_fixtures::Song(5000, 19));  // a held organ chord

    InitSound();
    SetMusicVolume(50);
    Sleep(400);
    const int32_t effectAt = platform::MidiMusicTime();
    PlaySoundEffect("vqdat\\sfx\\eat.dat");
    EXPECT_EQ(IsSoundPlaying(1, 0), -1);
    Sleep(700);
    EXPECT_EQ(IsSoundPlaying(1, 0), 0) << "the 0.3 s effect has ended";
    PlayMusic("vqdat\\thm\\1.dat", 0, -1);
    const int32_t musicAt = MusicStartTime;
    Sleep(1000);
    EXPECT_EQ(IsMusicPlaying(), -1);
    StopMusic();
    const int32_t stoppedAt = platform::MidiMusicTime();
    EXPECT_EQ(IsMusicPlaying(), 0);
    Sleep(700);
    ShutdownSound();

    const struct {
        const char* Name;
        int32_t From, To;
        bool Heard;
    } slices[] = {
        {"before anything plays", effectAt - 300, effectAt - 50, false},
        {"the effect", effectAt + 80, effectAt + 280, true},
        {"after the effect, before the music", effectAt + 450, musicAt - 50, false},
        {"the music", musicAt + 150, stoppedAt - 50, true},
        {"after StopMusic", stoppedAt + 250, stoppedAt + 600, false},
    };
    for (const auto& s : slices) {
        SCOPED_TRACE(testing::Message() << s.Name << ": " << s.From << " to " << s.To << " ms");
        ASSERT_LT(s.From, s.To);
        const Level level = Measure(output, s.From, s.To);
        ASSERT_GE(level.Maximum, 0) << "sox measured nothing";
        if (s.Heard) {
            EXPECT_GT(level.Rms, 0.01);
        } else {
            EXPECT_LT(level.Maximum, 0.001);
        }
    }
}

// The soundfont loads while the game starts; a track started at once waits
// for it and is heard from its start.
TEST(AudioDevice, ATrackStartedAtOnceWaitsForTheSoundfont) {
    const testing_support::WorkFolder folder("AudioFirstTrack");
    const std::string output = folder.Path() + "/mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    audio_fixtures::WriteFile("vqdat/thm/1.dat", audio_fixtures::Song(5000, 19));

    InitSound();
    SetMusicVolume(50);
    PlayMusic("vqdat\\thm\\1.dat", 0, -1);
    const int32_t musicAt = MusicStartTime;
    EXPECT_EQ(IsMusicPlaying(), -1);
    Sleep(600);
    const int32_t stoppedAt = platform::MidiMusicTime();
    ShutdownSound();

    const Level level = Measure(output, musicAt + 50, stoppedAt - 50);
    ASSERT_GE(level.Maximum, 0) << "sox measured nothing";
    EXPECT_GT(level.Rms, 0.01);
}

// A damaged track neither sounds nor holds the mixer up: one of length 0 has
// ended before its first sample, so nothing of it is sent (not even a note held
// by the sustain pedal, which would ring on after the end), and a mixing pass
// sends no more than 4 events a frame (a track at 44.1 kHz: 4,096 in a pass of
// 1,024 frames), passing over the rest, so that hundreds of thousands of
// events at one moment cost no more than those. The same held note without
// the burst before it is heard.
TEST(AudioDevice, DamagedTracksNeitherSoundNorHoldTheMixer) {
    using audio_fixtures::Bytes;
    using audio_fixtures::Event;
    const testing_support::WorkFolder folder("AudioDamagedTracks");
    const std::string output = folder.Path() + "/mixed.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    // At time 0 (one tick a millisecond): `before` events, the organ, the
    // sustain pedal down and a note; the end-of-track mark at lengthMs.
    auto track = [](int32_t before, uint32_t lengthMs) {
        std::vector<Event> events{{0, audio_fixtures::Tempo(480000)}};
        for (int32_t n = 0; n < before; ++n) events.push_back({0, {0xB1, 7, 100}});  // a volume on channel 2
        events.insert(events.end(), {{0, {0xC0, 19}}, {0, {0xB0, 64, 127}}, {0, {0x90, 60, 100}},
                                     {lengthMs, audio_fixtures::EndOfTrack()}});
        return audio_fixtures::MidiFile(0, 480, {audio_fixtures::TrackChunk(events)});
    };
    const struct {
        const char* Name;
        Bytes File;
        bool Heard;
    } cases[] = {
        {"a held note at the end of a track of length 0", track(0, 0), false},
        {"a held note after 10,000 events at one moment", track(10000, 2000), false},
        {"the same note without them", track(0, 2000), true},
    };
    InitSound();
    SetMusicVolume(50);
    std::vector<int32_t> startedAt;
    for (const auto& c : cases) {
        const std::string number = std::to_string(startedAt.size() + 1);
        audio_fixtures::WriteFile("vqdat/thm/" + number + ".dat", c.File);
        PlayMusic("vqdat\\thm\\" + number + ".dat", 0, -1);
        startedAt.push_back(MusicStartTime);
        Sleep(600);
        StopMusic();
    }
    ShutdownSound();
    for (size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(cases[n].Name);
        const Level level = Measure(output, startedAt[n] + 100, startedAt[n] + 500);
        ASSERT_GE(level.Maximum, 0) << "sox measured nothing";
        if (cases[n].Heard) {
            EXPECT_GT(level.Rms, 0.01);
        } else {
            EXPECT_LT(level.Maximum, 0.001);
        }
    }
}

// Without a sound card the player reads the game's own line, not the sound
// libraries' messages. ALSA is set up here for a card that is not there.
TEST(AudioDevice, WithoutASoundCardOnlyTheGamesLineIsPrinted) {
    const testing_support::WorkFolder folder("AudioNoCard");
    const std::string config = "pcm.!default { type hw card NoSuchCard }\n";
    audio_fixtures::WriteFile("alsa.conf", audio_fixtures::Bytes(config.begin(), config.end()));
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", (folder.Path() + "/alsa.conf").c_str(), 1);
    audio_fixtures::WriteFile("vqdat/sfx/eat.dat", audio_fixtures::WaveTone(0.3));

    testing::internal::CaptureStderr();
    InitSound();
    PlaySoundEffect("vqdat\\sfx\\eat.dat");
    ShutdownSound();
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(said.rfind("vorquill: no sound device", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
