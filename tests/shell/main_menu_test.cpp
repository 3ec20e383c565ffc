// The main menu and its options, driven by scripted keys on the virtual window.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/game_records.h"
#include "game/turbo_game.h"
#include "platform/files.h"
#include "platform/peer_script.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "screens/choice_menu.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "screens/save_file.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using testing_support::EventLog;

// The log's events without their times, every "present" line left out.
std::vector<std::string> EventsBesidePresents() {
    std::vector<std::string> events = EventLog().Events();
    std::erase_if(events, [](const std::string& event) { return event.starts_with("present "); });
    return events;
}

using namespace shell;
using namespace screens;

// Runs the main menu from the load handler on, with keys from a script, until
// the program ends or the time runs out. prepare runs after the save file is loaded.
void (*prepare)() = nullptr;

void ActivateMenu() {
    LoadSaveData();
    if (prepare) prepare();
    RunMainMenu();
}

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override { prepare = nullptr; }

    void Run(const std::string& script, double until) {
        platform::WindowHandlers handlers = MainWindowHandlers();
        handlers.Activate = &ActivateMenu;
        testing_support::RunScripted(script, until, handlers);
    }

    static size_t Count(const std::string& event) { return EventLog().Events(event).size(); }

    testing_support::DataFolderCopy folder_;
};

TEST_F(MainMenu, EscapeGoesToQuitAndEnterQuitsWritingTheSave) {
    Run("1 key 27\n2 key 13\n", 10);
    EXPECT_EQ(platform::virt::EndReason(), "quit");
    EXPECT_EQ(EventLog().Events("file write"), std::vector<std::string>{"file write vqdat\\sav\\Save.dat 288"});
    const auto log = EventLog().Lines();
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[log.size() - 2].What, "display 1920x1080");
    EXPECT_GT(log.back().Time, 3.2);  // the fade and the music fade came first
}

TEST_F(MainMenu, ALockedTurboGameSaysSoAndKeepsTheCursor) {
    prepare = [] { SaveData.HighScores[1].Score = 15000; };  // versus open, turbo locked
    Run("1 key 40\n1.5 key 13\n2.5 key 32\n3.5 key 13\n4.5 key 32\n5.5 key 40\n6 key 13\n", 7);
    EXPECT_EQ(Count("sound vqdat\\sfx\\back.dat"), 2u);  // twice from "TURBO GAME", not from "VERSUS GAME"
    EXPECT_EQ(MenuOptions.Item[2], "{MASKMETHOD:0}TURBO GAME{MASKMETHOD:8913094}");
    EXPECT_EQ(MenuOptions.Item[3], "<VERSUS GAME>");
}

TEST_F(MainMenu, SettingAKeyToOneOfItsGroupSwapsTheTwo) {
    // OPTIONS, SET CONTROLS (versus locked: player 1's keys), LEFT, then the Right arrow.
    Run("1 key 40\n1.3 key 40\n1.6 key 40\n2 key 13\n3 key 40\n3.5 key 13\n4.5 key 40\n5 key 40\n5.5 key 13\n"
        "6.5 key 39\n",
        8);
    EXPECT_EQ(SaveData.PlayerKeys[1].Left, 39);
    EXPECT_EQ(SaveData.PlayerKeys[1].Right, 37);
    EXPECT_EQ(MenuOptions.Item[3], "<LEFT: RIGHT>");  // the keys menu again, on the binding just set
    EXPECT_EQ(MenuOptions.Item[4], "RIGHT: LEFT");
}

TEST_F(MainMenu, EscapeAtTheNewKeyPromptChangesNothing) {
    Run("1 key 40\n1.3 key 40\n1.6 key 40\n2 key 13\n3 key 40\n3.5 key 13\n4.5 key 13\n5.5 key 27\n", 7);
    EXPECT_EQ(SaveData.PlayerKeys[1].Up, 38);
    EXPECT_EQ(SaveData.PlayerKeys[1].Down, 40);
    EXPECT_EQ(Count("sound vqdat\\sfx\\back.dat"), 1u);
    EXPECT_EQ(MenuOptions.Item[1], "<UP: UP>");
}

TEST_F(MainMenu, ErasingBringsBackEveryDefaultAndTheCursorOnSolo) {
    prepare = [] {
        SaveData.PlayerKeys[2].Up = 65;
        SaveData.ControlStyle[1] = Diagonal;
        SaveData.HighScores[1].Score = 500;
        UpdateCheckOff = -1;
        SaveSaveData();
    };
    // OPTIONS, ERASE SAVED DATA, YES, then any key closes the box.
    Run("1 key 40\n1.3 key 40\n1.6 key 40\n2 key 13\n3 key 40\n3.3 key 40\n3.6 key 40\n3.9 key 40\n4.5 key 13\n"
        "5.5 key 38\n6 key 13\n9 key 32\n",
        11);
    EXPECT_EQ(SaveData.PlayerKeys[2].Up, 87);
    EXPECT_EQ(SaveData.ControlStyle[1], Objective);
    EXPECT_EQ(SaveData.HighScores[1].Name, "NYRAX SOFTWARE");
    EXPECT_EQ(SaveData.HighScores[1].Score, 0);
    EXPECT_EQ(UpdateCheckOff, 0);
    EXPECT_EQ(MenuOptions.Item[1], "<SOLO GAME>");
    EXPECT_EQ(Count("file delete vqdat\\sav\\Save.dat"), 1u);
}

TEST_F(MainMenu, TheUpdateCheckOptionReachesTheFileOnlyOnQuit) {
    Run("1 key 40\n1.3 key 40\n1.6 key 40\n2 key 13\n3 key 40\n3.3 key 40\n3.6 key 13\n", 5);
    EXPECT_EQ(UpdateCheckOff, -1);
    EXPECT_EQ(MenuOptions.Item[3], "<UPDATE CHECK (OFF)>");
    EXPECT_EQ(Count("file write"), 0u);
}

TEST_F(MainMenu, SoundtrackPlaysEachTrackOnceThenTheMenuTheme) {
    // SOUNDTRACK (after the fade), the second track, then BACK.
    Run("1 key 38\n1.3 key 38\n2 key 13\n4 key 40\n4.5 key 13\n5 key 40\n5.3 key 40\n5.6 key 40\n5.9 key 40\n"
        "6.5 key 13\n",
        9);
    const auto plays = EventLog().Events("music play");
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0], "music play vqdat\\thm\\5.dat looping=1 timer=1");
    EXPECT_EQ(plays[1], "music play vqdat\\thm\\2.dat looping=0 timer=1");
    EXPECT_EQ(plays[2], "music play vqdat\\thm\\5.dat looping=1 timer=1");
    EXPECT_EQ(MenuOptions.Item[6], "<SOUNDTRACK>");
}

// Paths through the menus as a table: each runs in its own process.
struct MenuPath {
    const char* Name;
    void (*Prepare)();
    const char* Script;
    double Until;
    void (*Check)();
};

// Keys to reach a menu from the main menu's "SOLO GAME".
#define TO_OPTIONS "1 key 40\n1.3 key 40\n1.6 key 40\n2 key 13\n"
#define TO_HIGH_SCORES "1 key 40\n1.3 key 40\n1.6 key 40\n1.9 key 40\n2.5 key 13\n"

// The menu theme, the table theme around a score table, the menu theme again.
std::vector<std::string> TableThemeBetweenMenuThemes() {
    return {"music play vqdat\\thm\\5.dat looping=1 timer=1", "music play vqdat\\thm\\4.dat looping=1 timer=1",
            "music play vqdat\\thm\\5.dat looping=1 timer=1"};
}

// A score server that answers one table request.
std::vector<platform::PeerConnection> OneTable() {
    std::vector<platform::PeerConnection> peer;
    std::string error;
    platform::ParsePeerScript("connection\naccept 0\nblock 100 [SCORES]<A:5|B:4>\n", peer, error);
    return peer;
}

const MenuPath Paths[] = {
    // The style menu marks the current style and comes back on the new one after its help.
    {"StyleMenuMarksAndKeepsTheNewOne", nullptr,
     TO_OPTIONS "3 key 13\n4 key 40\n4.3 key 40\n4.6 key 13\n5.6 key 32\n", 7,
     [] {
         EXPECT_EQ(SaveData.ControlStyle[1], Diagonal);
         EXPECT_EQ(MenuOptions.Item[3], "<DIAGONAL>");
     }},
    // Back from the style menu returns to the option that led there.
    {"BackFromStyleMenuToItsOption", nullptr, TO_OPTIONS "3 key 13\n4 key 27\n", 6,
     [] { EXPECT_EQ(MenuOptions.Item[1], "<CONTROL STYLE>"); }},
    // With versus open each player has a style menu, and back keeps the player.
    {"VersusOpenStyleMenuPerPlayer",
     [] { SaveData.HighScores[1].Score = 10000; },
     TO_OPTIONS "3 key 13\n4 key 40\n4.5 key 13\n5.5 key 40\n6 key 13\n7 key 32\n8 key 27\n", 9,
     [] {
         EXPECT_EQ(SaveData.ControlStyle[2], Relative);
         EXPECT_EQ(SaveData.ControlStyle[1], Objective);
         EXPECT_EQ(MenuOptions.Item[2], "<PLAYER 2 STYLE>");
     }},
    // Reset scores asks with NO preselected, and YES erases the scores.
    {"ResetScoresAsksNoFirstYesErases",
     [] { SaveData.HighScores[1].Score = 500; },
     TO_OPTIONS "3 key 40\n3.3 key 40\n3.6 key 40\n4 key 13\n5 key 38\n5.5 key 13\n8 key 32\n", 9,
     [] {
         EXPECT_EQ(SaveData.HighScores[1].Score, 0);
         EXPECT_EQ(MenuOptions.Item[4], "<RESET SCORES>");
         EXPECT_EQ(EventLog().Events("sound vqdat\\sfx\\nuke.dat").size(), 2u);  // the menu's and the reset's
     }},
    {"NoToEraseKeepsEverything",
     [] { SaveData.HighScores[1].Score = 500; },
     TO_OPTIONS "3 key 40\n3.3 key 40\n3.6 key 40\n3.9 key 40\n4.5 key 13\n5.5 key 13\n", 7,
     [] {
         EXPECT_EQ(SaveData.HighScores[1].Score, 500);
         EXPECT_EQ(MenuOptions.Item[5], "<ERASE SAVED DATA>");
         EXPECT_EQ(EventLog().Events("file delete").size(), 0u);
     }},
    // Erasing the saved data still works when the file was removed from outside.
    {"EraseWorksWithTheFileGone",
     [] { platform::DeleteFile(SaveFilePath); },
     TO_OPTIONS "3 key 40\n3.3 key 40\n3.6 key 40\n3.9 key 40\n4.5 key 13\n5.5 key 38\n6 key 13\n9 key 32\n", 11,
     [] {
         EXPECT_EQ(platform::virt::EndReason(), "until");
         EXPECT_EQ(MenuOptions.Item[1], "<SOLO GAME>");
     }},
    // Setting up-right to the up-left key swaps the two diagonals.
    {"UpRightOnUpLeftKeySwapsThem",
     [] { SaveData.ControlStyle[1] = Diagonal; },
     TO_OPTIONS "3 key 40\n3.5 key 13\n4.5 key 40\n5 key 13\n6 key 103\n", 8,
     [] {
         EXPECT_EQ(SaveData.PlayerKeys[1].UpRight, 103);
         EXPECT_EQ(SaveData.PlayerKeys[1].UpLeft, 105);
         EXPECT_EQ(MenuOptions.Item[1], "UP/LEFT: NUM 9");
         EXPECT_EQ(MenuOptions.Item[2], "<UP/RIGHT: NUM 7>");
     }},
    {"RelativeKeysOfferTwoTurns",
     [] { SaveData.ControlStyle[1] = Relative; },
     TO_OPTIONS "3 key 40\n3.5 key 13\n", 5,
     [] {
         EXPECT_EQ(MenuOptions.Item[1], "<CLOCKWISE: NUM 6>");
         EXPECT_EQ(MenuOptions.Item[2], "ANTICLOCKWISE: NUM 4");
         EXPECT_EQ(MenuOptions.Item[3], "BACK");
     }},
    // The score menus go back to the options that led there.
    {"ScoreMenusBackToTheirOption", nullptr,
     "1 key 40\n1.3 key 40\n1.6 key 40\n1.9 key 40\n2.5 key 13\n3.5 key 40\n4 key 13\n5 key 40\n5.3 key 40\n"
     "5.6 key 40\n7 key 27\n8 key 27\n",
     9,
     [] {
         EXPECT_EQ(MenuOptions.Item[5], "<HIGH SCORES>");
         EXPECT_EQ(EventLog().Events("sound vqdat\\sfx\\back.dat").size(), 2u);
     }},
    // YOUR SCORES shows the local table under the table theme and comes back to it.
    {"YourScoresShowsLocalTable", nullptr,
     TO_HIGH_SCORES "3.5 key 13\n5 key 32\n", 7,
     [] {
         EXPECT_EQ(EventLog().Events("music play"), TableThemeBetweenMenuThemes());
         EXPECT_EQ(EventLog().Events("connect").size(), 0u);
         EXPECT_EQ(MenuOptions.Item[1], "<YOUR SCORES>");
     }},
    // Each WORLD SCORES item fetches its own table and comes back to it.
    {"WorldScoresFetchEachTable",
     [] { platform::virt::SetPeerScript(OneTable()); },
     TO_HIGH_SCORES "3.5 key 40\n4 key 13\n5 key 40\n5.3 key 40\n6 key 13\n8 key 27\n", 10,
     [] {
         EXPECT_EQ(EventLog().Events("music play"), TableThemeBetweenMenuThemes());
         const auto sent = EventLog().Events("send Socket");
         ASSERT_EQ(sent.size(), 1u);
         EXPECT_EQ(sent[0].substr(0, sent[0].find("\\r")),
                   "send Socket GET /vorquill_highscores.php?&table=besttotals HTTP/1.1");
         EXPECT_EQ(MenuOptions.Item[3], "<BEST TOTALS>");
     }},
    // The main menu opens with its theme, the white flash and the nuke sound.
    {"MainMenuOpensThemeFlashNuke", nullptr, "", 0.5,
     [] {
         const std::vector<std::string> events = EventLog().Events();
         const auto theme = std::find(events.begin(), events.end(), "music play vqdat\\thm\\5.dat looping=1 timer=1");
         const auto nuke = std::find(events.begin(), events.end(), "sound vqdat\\sfx\\nuke.dat");
         ASSERT_NE(theme, events.end());
         ASSERT_NE(nuke, events.end());
         EXPECT_TRUE(std::find(theme, nuke, "present 1") != nuke);  // the flash between them
     }},
};

void PrintTo(const MenuPath& path, std::ostream* out) { *out << path.Name; }

class MenuPaths : public MainMenu, public ::testing::WithParamInterface<MenuPath> {};

TEST_P(MenuPaths, EndAsSaid) {
    prepare = GetParam().Prepare;
    Run(GetParam().Script, GetParam().Until);
    GetParam().Check();
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuPaths, ::testing::ValuesIn(Paths),
                         [](const ::testing::TestParamInfo<MenuPath>& info) { return std::string(info.param.Name); });

// SOLO GAME and an open TURBO GAME: the screen and the music fade out, the
// game runs (its ship flies into the right border), then the menu theme comes
// back with the white flash and the nuke sound, and the cursor stays on the
// game's option, so that Enter starts the same game again. TurboGame is true
// only while the turbo game runs.
struct GameOption {
    const char* Name;
    const char* Script;  // the option chosen at 1 s and again at 14 s
    int16_t TurboInGame;
};

int16_t turboInGame = 1, turboBackAtMenu = 1;

class GamesFromTheMenu : public MainMenu, public ::testing::WithParamInterface<GameOption> {};

TEST_P(GamesFromTheMenu, PlayAndComeBackToTheirOption) {
    prepare = [] {
        game::TurboGame = 0;  // as the program starts; a run stopped in a turbo game leaves it set
        SaveData.HighScores[1].Score = 20000;  // the turbo game open
        platform::virt::RequestTimedCall(9, [] { turboInGame = game::TurboGame; });
        platform::virt::RequestTimedCall(13.5, [] { turboBackAtMenu = game::TurboGame; });
    };
    Run(GetParam().Script, 16);
    EXPECT_EQ(turboInGame, GetParam().TurboInGame);
    EXPECT_EQ(turboBackAtMenu, 0);

    const std::vector<std::string> events = EventsBesidePresents();
    const auto build = std::find(events.begin(), events.end(), "sound vqdat\\sfx\\build.dat");
    ASSERT_NE(build, events.end());
    EXPECT_EQ(*std::prev(build, 2), "music stop");  // the fade before the game
    const auto crash = std::find(build, events.end(), "sound vqdat\\sfx\\nuke.dat");
    ASSERT_NE(crash, events.end());
    const auto theme = std::find(crash, events.end(), "music play vqdat\\thm\\5.dat looping=1 timer=1");
    ASSERT_NE(theme, events.end());
    const auto menuNuke = std::find(theme, events.end(), "sound vqdat\\sfx\\nuke.dat");
    ASSERT_NE(menuNuke, events.end());
    EXPECT_NE(std::find(menuNuke, events.end(), "sound vqdat\\sfx\\build.dat"), events.end());  // the same game again
}

INSTANTIATE_TEST_SUITE_P(Games, GamesFromTheMenu,
                         ::testing::Values(GameOption{"Solo", "1 key 13\n14 key 13\n", 0},
                                           GameOption{"Turbo", "1 key 40\n1.5 key 13\n14 key 13\n", -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

// An open VERSUS GAME: the screen and the music fade out, the match is played
// to its end (both ships fly into the borders in every round: a tie, each box
// and the announcement closed with Space), then the menu theme, the white
// flash and the nuke sound, with the cursor on "VERSUS GAME".
TEST_F(MainMenu, VersusGamePlaysAMatchAndComesBackToItsOption) {
    prepare = [] { SaveData.HighScores[1].Score = 15000; };  // the versus game open
    std::string script = "1 key 40\n1.5 key 40\n2 key 13\n";
    for (int t = 8; t <= 70; ++t) script += std::to_string(t) + " key 32\n";
    Run(script, 75);
    const std::vector<std::string> events = EventsBesidePresents();
    const auto build = std::find(events.begin(), events.end(), "sound vqdat\\sfx\\build.dat");
    ASSERT_NE(build, events.end());
    EXPECT_EQ(*std::prev(build, 2), "music stop");  // the fade before the game
    const auto end = std::find(build, events.end(), "sound vqdat\\sfx\\score.dat");  // the result announced
    ASSERT_NE(end, events.end());
    EXPECT_EQ(std::count(build, end, std::string("sound vqdat\\sfx\\nuke.dat")), 5);
    const auto theme = std::find(end, events.end(), "music play vqdat\\thm\\5.dat looping=1 timer=1");
    ASSERT_NE(theme, events.end());
    EXPECT_NE(std::find(theme, events.end(), "sound vqdat\\sfx\\nuke.dat"), events.end());
    EXPECT_EQ(MenuOptions.Item[3], "<VERSUS GAME>");
    EXPECT_EQ(game::Ships[1].Lives, 0);
    EXPECT_EQ(game::Ships[2].Lives, 0);
}

}  // namespace
