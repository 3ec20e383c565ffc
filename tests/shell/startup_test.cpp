// The window's life on the virtual platform: the second copy, the fatal-error
// path, losing the focus and coming back.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/display_mode.h"
#include "platform/peer_script.h"
#include "platform/program_error.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "screens/save_file.h"
#include "shell/startup.h"
#include "screens/choice_menu.h"
#include "game/game_records.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/program_start.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using testing_support::EventLog;

// Every test runs the game in a copy of the data folder, each run with the
// sound, music and key state of a program that has just started.
class WindowLife : public ::testing::Test {
protected:
    void SetUp() override { testing_support::FreshProgramState(); }
    static void Run(double until, const std::string& script = "") {
        testing_support::FreshProgramState();
        testing_support::RunScripted(script, until, shell::MainWindowHandlers());
    }
    testing_support::DataFolderCopy folder_;
};

TEST_F(WindowLife, ASecondCopyEndsAtOnceWithoutTouchingAnything) {
    platform::virt::Options options;
    options.PreviousInstance = true;
    testing_support::FreshMachine(options);
    platform::RunMainWindow(shell::MainWindowHandlers());
    EXPECT_EQ(EventLog().Events(), std::vector<std::string>{"exit second copy"});
}

TEST_F(WindowLife, LoadSwitchesTo640x480AndTheFirstShowingKeepsIt) {
    Run(0.5);
    EXPECT_EQ(EventLog().Events("display"), (std::vector<std::string>{"display 640x480", "display 640x480"}));
}

void RaiseFileNotFound() { platform::RaiseError(platform::err::FileNotFound); }

TEST_F(WindowLife, AnErrorEndsInTheErrorBoxOnTheDesktop) {
    testing_support::FreshMachine();
    platform::WindowHandlers handlers = shell::MainWindowHandlers();
    handlers.Activate = [] { shell::RunGuarded(&RaiseFileNotFound); };
    platform::RunMainWindow(handlers);
    const std::vector<std::string> events = EventLog().Events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"display 1920x1080",
                                        "msgbox Error! | Vorquill has encountered an unexpected error (#53)! Please "
                                        "report this to the author.",
                                        "exit error"}));
}

TEST_F(WindowLife, LosingFocusGivesTheDesktopBackAndStandsStill) {
    Run(8, "3 focus lost\n5 restore\n");

    const double desktop = EventLog().TimeOfExactly("display 1920x1080");
    EXPECT_GE(desktop, 3.0);
    EXPECT_LE(desktop, 3.2);  // within one tick of the focus watch
    // Back to 640 x 480 when restored.
    const auto restored = EventLog().FirstFrom(5.0, "display 640x480");
    ASSERT_TRUE(restored.has_value());
    EXPECT_NEAR(restored->Time, 5.0, 0.001);
    // Nothing is presented while the window is minimised.
    for (const auto& present : EventLog().Lines("present ")) {
        EXPECT_FALSE(present.Time > desktop + 0.05 && present.Time < 5.0) << present.Time << " " << present.What;
    }
}

TEST_F(WindowLife, TheUpdateCheckScreenHolds1sUnlessSwitchedOff) {
    // The intro's first sound marks its start.
    Run(3.5);
    EXPECT_NEAR(EventLog().FirstTime("sound"), 3.0, 0.05);  // loading 1 s, "Checking for updates..." 1 s
    EXPECT_TRUE(std::filesystem::exists("vqdat/sav/Save.dat"));  // loading made the file

    EXPECT_NEAR(EventLog().FirstTime("connect VersionSocket"), 3.0, 0.001);  // the check: here no server is found

    screens::LoadSaveData();
    screens::UpdateCheckOff = -1;
    screens::SaveSaveData();
    Run(3.5);
    EXPECT_NEAR(EventLog().FirstTime("sound"), 2.0, 0.05);  // straight from the loading screen to the intro
    EXPECT_TRUE(EventLog().Events("connect").empty());
}

// The score server's script, given to the machine by the load handler.
std::vector<platform::PeerConnection> peer;
void LoadWithPeer() {
    platform::virt::SetPeerScript(peer);
    shell::Form_Load();
}

// A server that never answers holds the checking screen fifteen seconds then the intro comes.
TEST_F(WindowLife, ASilentServerHoldsTheCheckFor15sThenIntro) {
    std::string error;
    ASSERT_TRUE(platform::ParsePeerScript("connection\nnever\n", peer, error));
    platform::WindowHandlers handlers = shell::MainWindowHandlers();
    handlers.Load = &LoadWithPeer;
    testing_support::RunScripted("", 19, handlers);
    EXPECT_NEAR(EventLog().FirstTime("close VersionSocket"), 18.0, 0.02);
    EXPECT_NEAR(EventLog().FirstTime("sound"), 18.0, 0.05);
    for (const auto& present : EventLog().Lines("present ")) {  // "Checking for updates..." stays
        EXPECT_FALSE(present.Time > 2.01 && present.Time < 18) << present.Time << " " << present.What;
    }
}

TEST_F(WindowLife, AMissingSaveFolderEndsInTheErrorBox) {
    std::filesystem::remove_all("vqdat/sav");
    Run(10);
    EXPECT_EQ(platform::virt::EndReason(), "error");
    EXPECT_EQ(EventLog().Events("msgbox"),
              std::vector<std::string>{"msgbox Error! | Vorquill has encountered an unexpected error (#76)! Please "
                                       "report this to the author."});
    EXPECT_EQ(EventLog().Events("file write").size(), 0u);
}

TEST_F(WindowLife, AFailingDisplayExplainsAndEndsAtOnce) {
    platform::virt::Options options;
    testing_support::FreshMachine(options);
    platform::virt::SetDisplayResult(platform::DISP_CHANGE_FAILED);
    platform::RunMainWindow(shell::MainWindowHandlers());
    EXPECT_EQ(platform::virt::EndReason(), "display");
    EXPECT_EQ(EventLog().Events("present").size(), 0u);
    EXPECT_EQ(EventLog().Events("msgbox").size(), 1u);
}

// Little-endian bytes of the save file, built here on their own.
struct SaveBytes {
    std::vector<uint8_t> Bytes;
    void Word(int16_t v) {
        Bytes.push_back(static_cast<uint8_t>(v & 0xFF));
        Bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    }
    void Double(double d) {
        uint8_t raw[8];
        std::memcpy(raw, &d, 8);
        Bytes.insert(Bytes.end(), raw, raw + 8);
    }
};

TEST_F(WindowLife, StartUpIntroOptionsSoundtrackAndQuit) {
    Run(40,
        "4 key 13\n"                                     // ends the intro
        "5 key 40\n5.3 key 40\n5.6 key 40\n6 key 13\n"    // OPTIONS
        "7 key 40\n7.5 key 13\n"                        // SET CONTROLS: player 1's keys
        "8.5 key 13\n9.5 key 87\n"                      // UP becomes W
        "10.5 key 27\n"                                  // back to the options
        "11.5 key 40\n12 key 13\n"                      // UPDATE CHECK (OFF)
        "13 key 27\n"                                    // back to the main menu, on OPTIONS
        "14 key 40\n14.3 key 40\n15 key 13\n"           // SOUNDTRACK
        "17 key 13\n"                                    // VOLTAMIRE
        "18 key 38\n18.5 key 13\n"                      // BACK
        "21 key 40\n21.5 key 13\n");                    // QUIT
    EXPECT_EQ(platform::virt::EndReason(), "quit");
    EXPECT_NE(EventLog().FirstTime("music play vqdat\\thm\\1.dat looping=0 timer=1"), -1);
    EXPECT_EQ(EventLog().Events("file write"), std::vector<std::string>{"file write vqdat\\sav\\Save.dat 288"});

    SaveBytes expected;
    expected.Word(210);
    expected.Word(1);
    expected.Word(1);
    for (int16_t key : {87, 40, 37, 39, 105, 103, 99, 97, 102, 100}) expected.Word(key);
    for (int16_t key : {87, 83, 65, 68, 79, 85, 190, 77, 76, 74}) expected.Word(key);
    for (int i = 0; i < 10; ++i) {
        expected.Word(14);
        for (char c : std::string("NYRAX SOFTWARE")) expected.Bytes.push_back(static_cast<uint8_t>(c));
        expected.Double(0);
    }
    expected.Word(-1);
    std::ifstream file("vqdat/sav/Save.dat", std::ios::binary);
    const std::vector<uint8_t> saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(saved, expected.Bytes);
}

// A save file of the default keys and names with these scores (the rest 0)
// and the update check off, written as the game's save file.
SaveBytes WriteSaveWith(const std::vector<double>& scores) {
    SaveBytes file;
    file.Word(210);
    file.Word(1);
    file.Word(1);
    for (int16_t key : {38, 40, 37, 39, 105, 103, 99, 97, 102, 100, 87, 83, 65, 68, 79, 85, 190, 77, 76, 74}) file.Word(key);
    for (size_t i = 0; i < 10; ++i) {
        file.Word(14);
        for (char c : std::string("NYRAX SOFTWARE")) file.Bytes.push_back(static_cast<uint8_t>(c));
        file.Double(i < scores.size() ? scores[i] : 0);
    }
    file.Word(-1);
    std::ofstream("vqdat/sav/Save.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.Bytes.data()), static_cast<std::streamsize>(file.Bytes.size()));
    return file;
}

// A save file whose first score is damaged (two bytes of a 0 changed make it
// 1.35e74): the game still reaches the main menu, whose unlock tests would
// otherwise overflow on every start.
TEST_F(WindowLife, ADamagedScoreStillReachesTheMainMenu) {
    SaveBytes file = WriteSaveWith({});
    file.Bytes[46 + 2 + 14 + 6] = 0x60;  // the first score's two high bytes
    file.Bytes[46 + 2 + 14 + 7] = 0x4F;
    double damaged;
    std::memcpy(&damaged, &file.Bytes[46 + 2 + 14], 8);
    ASSERT_GT(damaged, 1e74);
    std::ofstream("vqdat/sav/Save.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.Bytes.data()), static_cast<std::streamsize>(file.Bytes.size()));

    Run(8, "3 key 13\n");  // the check is off: the intro starts at 2 s
    EXPECT_EQ(platform::virt::EndReason(), "until");
    EXPECT_EQ(EventLog().Events("msgbox").size(), 0u);
    EXPECT_NE(EventLog().FirstTime("music play vqdat\\thm\\5.dat"), -1) << "the main menu's theme";
    EXPECT_EQ(screens::SaveData.HighScores[1].Score, 0);
}

// Scores that are each a game's total but add up past 2^31 - 1 (two of 2^30):
// their total stops at 2^31 - 1, so the game reaches the main menu and opens
// the versus game (and the turbo game), where it ended in the error box on
// every start. The file loads and is saved again unchanged.
TEST_F(WindowLife, ScoresAddingUpPast32BitsOpenTheVersusGame) {
    const SaveBytes file = WriteSaveWith({1073741824.0, 1073741824.0});
    Run(14, "3 key 13\n"                          // ends the intro (the check is off)
            "5 key 40\n5.3 key 40\n6 key 13\n");  // VERSUS GAME
    EXPECT_EQ(platform::virt::EndReason(), "until");
    EXPECT_EQ(EventLog().Events("msgbox").size(), 0u);
    EXPECT_EQ(screens::MenuOptions.Item[2], "TURBO GAME");
    EXPECT_NE(EventLog().FirstTime("sound vqdat\\sfx\\build.dat"), -1) << "the arena built";
    EXPECT_EQ(game::Ships[2].Lives, 5) << "a match of two ships";

    Run(10, "3 key 13\n5 key 27\n6 key 13\n");  // Escape goes to QUIT, Enter quits
    EXPECT_EQ(platform::virt::EndReason(), "quit");
    std::ifstream saved("vqdat/sav/Save.dat", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>()),
              file.Bytes);
}

// Only the quitting path ends with status 0; the fatal-error path, a display
// mode that cannot be set and a second copy end with their own non-zero one.
TEST_F(WindowLife, OnlyQuittingEndsWithStatusZero) {
    const struct {
        const char* Name;
        bool NoSaveFolder, DisplayFails, SecondCopy;
        std::string Script;
        std::string Reason;
        int Status;
    } cases[] = {
        {"QUIT", false, false, false, "4 key 13\n6 key 27\n7 key 13\n", "quit", 0},
        {"the Error! box", true, false, false, "", "error", 1},
        {"a display mode that cannot be set", false, true, false, "", "display", 2},
        {"a second copy", false, false, true, "", "second copy", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.NoSaveFolder) std::filesystem::remove_all("vqdat/sav");
        platform::virt::Options options;
        options.Until = 30;
        options.PreviousInstance = c.SecondCopy;
        testing_support::FreshMachine(options);
        if (c.DisplayFails) platform::virt::SetDisplayResult(platform::DISP_CHANGE_FAILED);
        std::vector<platform::virt::InputEvent> events;
        std::string error;
        ASSERT_TRUE(platform::virt::ParseScript(c.Script, events, error)) << error;
        for (const auto& e : events) platform::virt::Schedule(e);
        EXPECT_EQ(platform::RunMainWindow(shell::MainWindowHandlers()), c.Status);
        EXPECT_EQ(platform::virt::EndReason(), c.Reason);
        std::filesystem::create_directories("vqdat/sav");
    }
}

}  // namespace
