/*
 * Runs the menu tree after start-up as a loop that has no exit of its own. Each menu function
 * shows one ChoiceMenu, acts on the choice and returns a Next naming the menu and the highlighted
 * option to show next. RunMainMenu dispatches on Next.Menu. The number of the player whose style
 * or keys are being set is passed by reference between the options, player, style and keys menus.
 * The menus read and change SaveData and UpdateCheckOff in memory, and start the games and score
 * tables, each bracketed by music changes.
 */
#include "shell/main_menu.h"

#include <string>

#include "game/turbo_game.h"
#include "online/score_table.h"
#include "platform/files.h"
#include "play/solo_game.h"
#include "play/versus_game.h"
#include "screens/choice_menu.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "screens/save_file.h"
#include "screens/scoreboard.h"
#include "screens/program_end.h"
#include "screens/screen_furniture.h"
#include "support/keys.h"
#include "support/music.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace shell {

using namespace support;
using namespace screens;

namespace {

// Markup put before and after a locked game's option text; Locked adds it only when that game is
// not open.
const char* const LockedStart = "{MASKMETHOD:0}";
const char* const LockedEnd = "{MASKMETHOD:8913094}";

// Every menu the loop can show; RunMainMenu has one case for each.
enum class Screen { Main, Options, PlayerStyle, Style, PlayerKeys, Keys, HighScores, WorldScores, Soundtrack };

// Where the loop goes next: the menu, the option to start on, and for the main
// menu whether it opens with its theme, the white flash and the nuke sound.
struct Next {
    Screen Menu = Screen::Main;
    // The 1-based option highlighted first; StyleMenu ignores it and highlights the player's
    // current style instead.
    int16_t Selection = 1;
    // True at the very start and after coming back from a game.
    bool FromStart = false;
};

// Shows MenuOptions with the logo, the kept backdrop, the bars and the version, stores the choice
// in MenuChoice and returns it; 0 means Escape.
int16_t Show(int16_t count, int16_t selection, int16_t marked = 0, const std::string& title = "") {
    MenuChoice = ChoiceMenu(MenuOptions, count, selection, marked, title, -1, -1, -1, -1);
    return MenuChoice;
}

// Copies the texts into Item[1], Item[2] and on in order; later items keep older texts and stay
// hidden as long as the count given to Show matches.
void SetOptions(std::initializer_list<std::string> texts) {
    int i = 0;
    for (const std::string& text : texts) MenuOptions.Item[++i] = text;
}

void PlayMenuTheme() { PlayMusic(TrackFile(MenuTrack), -1, -1); }

// NO (option 2) is the default, so an immediate Enter or Escape both answer no.
bool AskYesNo(const std::string& question) {
    SetOptions({"YES", "NO"});
    return Show(2, 2, 0, question) == 1;
}

// open comes from the unlock tests as -1 or 0; any nonzero value leaves the text plain.
std::string Locked(const std::string& text, int16_t open) { return open ? text : LockedStart + text + LockedEnd; }

// A locked game chosen: the back sound and how to unlock it.
void RefuseLocked(const std::string& howToUnlock) {
    PlaySoundEffect(BackSound);
    ShowMessageBox(howToUnlock, 2, 0);
}

// The bindings of one control style: their labels and where they live.
struct Binding {
    const char* Label;  // shown with the key's name after it; the name without ": " asks for the key
    // The KeySet member this binding changes, read and written as keys.*Code.
    int16_t KeySet::*Code;
};
// Bindings index from 0, while menu options count from 1; KeysMenu converts with choice - 1.
const Binding ObjectiveKeys[] = {
    {"UP: ", &KeySet::Up}, {"DOWN: ", &KeySet::Down}, {"LEFT: ", &KeySet::Left}, {"RIGHT: ", &KeySet::Right}};
const Binding RelativeKeys[] = {{"CLOCKWISE: ", &KeySet::Clockwise}, {"ANTICLOCKWISE: ", &KeySet::Anticlockwise}};
const Binding DiagonalKeys[] = {{"UP/LEFT: ", &KeySet::UpLeft},
                                {"UP/RIGHT: ", &KeySet::UpRight},
                                {"DOWN/LEFT: ", &KeySet::DownLeft},
                                {"DOWN/RIGHT: ", &KeySet::DownRight}};

struct BindingGroup {
    const Binding* Bindings = nullptr;
    int16_t Count = 0;
};

// Maps a control style to its bindings and how many there are.
BindingGroup GroupOf(int16_t style) {
    switch (style) {
        case Objective: return {ObjectiveKeys, 4};
        case Relative: return {RelativeKeys, 2};
        case Diagonal: return {DiagonalKeys, 4};
        default: return {};  // a style only a damaged save file can hold has no keys to set
    }
}

// Asks for a new key for one binding; a key already used in the group changes
// places with the old one.
void RebindKey(KeySet& keys, const BindingGroup& group, int16_t index) {
    const Binding& binding = group.Bindings[index];
    const std::string label = binding.Label;
    // Drops the label's trailing ": ", so "UP: " asks "Press new key for: UP"; the box's result is
    // taken as the key code.
    const int16_t key = ShowMessageBox("Press new key for: " + label.substr(0, label.size() - 2), 2, -1);
    // Escape cancels, so Escape itself can never be bound.
    if (key == 27) {
        PlaySoundEffect(BackSound);
        return;
    }
    // Keys swap instead of doubling up: with UP on W and DOWN on S, setting UP to S moves DOWN to
    // W. Only bindings of the same group are checked.
    const int16_t old = keys.*binding.Code;
    for (int16_t i = 0; i < group.Count; ++i)
        if (i != index && keys.*group.Bindings[i].Code == key) keys.*group.Bindings[i].Code = old;
    keys.*binding.Code = key;
    PlaySoundEffect(SelectSound);
}

Next MainMenu(const Next& at) {
    if (at.FromStart) {
        PlayMenuTheme();
        WhiteFlash();
        PlaySoundEffect(NukeSound);
    }
    // Forgets a key left over from the previous screen or game.
    LastKeyCode = 0;
    // Tested once per showing, so the option labels and the refusal checks below agree.
    const int16_t turboOpen = IsTurboUnlocked(), versusOpen = IsVersusUnlocked();
    SetOptions({"SOLO GAME", Locked("TURBO GAME", turboOpen), Locked("VERSUS GAME", versusOpen), "OPTIONS",
                "HIGH SCORES", "SOUNDTRACK", "QUIT"});
    switch (Show(7, at.Selection)) {
        case 1:
            FadeOutScreenAndMusic();
            play::RunSoloGame();
            PlayMenuTheme();
            // FromStart gives the menu theme, white flash and nuke sound on coming back from the
            // game.
            return {Screen::Main, 1, true};
        case 2:
            if (!turboOpen) {
                RefuseLocked("Achieve a combined total for all scoreboard entries of {BOLD:TRUE}20,000{BOLD:FALSE} "
                             "points or more to unlock the {BOLD:TRUE}Turbo Game{BOLD:FALSE}!");
                return {Screen::Main, 2};
            }
            FadeOutScreenAndMusic();
            // TurboGame is -1 only while this solo game runs, and back to 0 once it returns.
            game::TurboGame = -1;
            play::RunSoloGame();
            PlayMenuTheme();
            game::TurboGame = 0;
            return {Screen::Main, 2, true};
        case 3:
            if (!versusOpen) {
                RefuseLocked("Achieve a combined total of all scoreboard entries of {BOLD:TRUE}10,000{BOLD:FALSE} "
                             "points or more to unlock the {BOLD:TRUE}Versus Game{BOLD:FALSE}!");
                return {Screen::Main, 3};
            }
            FadeOutScreenAndMusic();
            play::RunVersusGame();  // it announces its own result
            PlayMenuTheme();
            return {Screen::Main, 3, true};
        case 4: return {Screen::Options, 1};
        case 5: return {Screen::HighScores, 1};
        case 6:
            FadeOutScreenAndMusic();
            // The soundtrack menu starts silent; a track plays only when chosen.
            return {Screen::Soundtrack, 1};
        case 7: QuitProgram();
        default: return {Screen::Main, 7};  // Escape: the cursor on "QUIT"
    }
}

Next OptionsMenu(const Next& at, int16_t& player) {
    // Decides whether the style and keys options first ask which player.
    const int16_t versusOpen = IsVersusUnlocked();
    SetOptions({"CONTROL STYLE", "SET CONTROLS", std::string("UPDATE CHECK (") + (UpdateCheckOff ? "OFF" : "ON") + ")",
                "RESET SCORES", "ERASE SAVED DATA", "BACK"});
    switch (Show(6, at.Selection)) {
        case 1:
            if (versusOpen) return {Screen::PlayerStyle, 1};
            player = 1;
            // With one player only, straight to player 1's style list.
            return {Screen::Style, 0};
        case 2:
            if (versusOpen) return {Screen::PlayerKeys, 1};
            player = 1;
            return {Screen::Keys, 1};
        case 3:
            // Toggles between 0 (check on) and -1 (check off), held in memory like SaveData.
            UpdateCheckOff = UpdateCheckOff == 0 ? -1 : 0;
            return {Screen::Options, 3};
        case 4:
            if (AskYesNo("REALLY ERASE SCORES?")) {
                // Resets the scoreboard only in memory.
                ResetHighScores();
                PlaySoundEffect(NukeSound);
                FadeFromWhite();
                ShowMessageBox("All high scores have been erased!", 2, -1);
            }
            return {Screen::Options, 4};
        case 5:
            if (!AskYesNo("REALLY ERASE ALL SAVED DATA?")) return {Screen::Options, 5};
            // The file exists since loading made it, unless something outside removed it.
            if (platform::FileExists(SaveFilePath)) platform::DeleteFile(SaveFilePath);
            // With the file gone, loading falls back to the defaults and creates an empty file.
            LoadSaveData();
            PlaySoundEffect(NukeSound);
            FadeFromWhite();
            ShowMessageBox("All saved data has been erased!", 2, -1);
            // Back to the main menu, whose unlock tests now see the default scores.
            return {Screen::Main, 1};
        default: return {Screen::Main, 4};  // "BACK" and Escape
    }
}

// optionsSelection is where the Options cursor lands on BACK or Escape, on the entry that led
// here.
Next PlayerMenu(const Next& at, int16_t& player, const char* what, Screen forPlayer, int16_t optionsSelection) {
    SetOptions({std::string("PLAYER 1 ") + what, std::string("PLAYER 2 ") + what, "BACK"});
    const int16_t choice = Show(3, at.Selection);
    if (choice == 1 || choice == 2) {
        // The choice is 1 or 2, which is also the player's index into SaveData's arrays.
        player = choice;
        return {forPlayer, 1};
    }
    return {Screen::Options, optionsSelection};
}

Next StyleMenu(int16_t player) {
    // A reference, so a choice writes the player's style straight into SaveData.
    int16_t& style = SaveData.ControlStyle[player];
    SetOptions({"OBJECTIVE", "RELATIVE", "DIAGONAL", "BACK"});
    static const char* const help[] = {
        "", "Use all four directional keys to manoeuvre the coilship in the chosen direction.",
        "Use just two keys, rotating the coilship's bearing either clockwise or anticlockwise.",
        "Use just two keys to direct the coilship, each key alternating between a horizontal and vertical bearing."};
    // The current style is both the default and the marked option.
    const int16_t choice = Show(4, style, style);
    if (choice >= 1 && choice <= 3) {
        style = choice;
        // help is indexed by choice; entry 0 is unused, as in the save arrays.
        ShowMessageBox(help[choice], 2, -1);
        return {Screen::Style, 0};
    }
    // Back to the player menu with the cursor on the same player.
    if (IsVersusUnlocked()) return {Screen::PlayerStyle, player};
    return {Screen::Options, 1};
}

Next KeysMenu(const Next& at, int16_t player) {
    KeySet& keys = SaveData.PlayerKeys[player];
    // The listed keys follow the player's current style, so changing style changes which bindings
    // appear.
    const BindingGroup group = GroupOf(SaveData.ControlStyle[player]);
    for (int16_t i = 0; i < group.Count; ++i)
        MenuOptions.Item[i + 1] = group.Bindings[i].Label + KeyName(keys.*group.Bindings[i].Code);
    // With a style that has no group, only BACK is shown.
    MenuOptions.Item[group.Count + 1] = "BACK";
    const int16_t choice = Show(static_cast<int16_t>(group.Count + 1), at.Selection);
    if (choice >= 1 && choice <= group.Count) {
        RebindKey(keys, group, static_cast<int16_t>(choice - 1));
        // The cursor stays on the binding just changed, now showing its new key.
        return {Screen::Keys, choice};
    }
    if (IsVersusUnlocked()) return {Screen::PlayerKeys, player};
    return {Screen::Options, 2};
}

// A score table under its theme, then the menu theme and the white flash.
void ShowTable(int16_t online, const std::string& tableKey) {
    StopMusic();
    PlayMusic(TrackFile(ThemeTrack), -1, -1);
    // online is 0 for the local board and -1 for the world tables; tableKey names the table.
    online::ShowScoreTable(0, online, "", tableKey);
    StopMusic();
    PlayMenuTheme();
    // Keys pressed inside the table are dropped before the menu shows again.
    LastKeyCode = 0;
    WhiteFlash();
}

Next HighScoresMenu(const Next& at) {
    SetOptions({"YOUR SCORES", "WORLD SCORES", "BACK"});
    switch (Show(3, at.Selection)) {
        case 1: ShowTable(0, "bestscores"); return {Screen::HighScores, 1};
        case 2: return {Screen::WorldScores, 1};
        default: return {Screen::Main, 5};
    }
}

Next WorldScoresMenu(const Next& at) {
    // Indexed by choice from 1, in the order of the options below.
    static const char* const tableKeys[] = {"", "topplayers", "bestscores", "besttotals", "latestscores"};
    SetOptions({"TOP PLAYERS", "BEST SCORES", "BEST TOTALS", "LATEST SCORES", "BACK"});
    const int16_t choice = Show(5, at.Selection);
    if (choice >= 1 && choice <= 4) {
        ShowTable(-1, tableKeys[choice]);
        return {Screen::WorldScores, choice};
    }
    return {Screen::HighScores, 2};
}

Next SoundtrackMenu(const Next& at) {
    SetOptions({"VOLTAMIRE", "PERIL PROWLER", "WISTFUL ECHOES", "AMBER MERIDIAN", "VORQUILL", "BACK"});
    const int16_t choice = Show(6, at.Selection);
    if (choice >= 1 && choice <= 5) {
        // The second argument is 0 here, unlike the -1 the themes are started with.
        PlayMusic(TrackFile(choice), 0, -1);
        return {Screen::Soundtrack, choice};
    }
    // Leaving the soundtrack gives the same entrance as coming back from a game.
    FadeOutScreenAndMusic();
    PlayMenuTheme();
    WhiteFlash();
    PlaySoundEffect(NukeSound);
    return {Screen::Main, 6};
}

}  // namespace

void RunMainMenu() {
    // The first main menu opens with its theme, flash and sound.
    Next at{Screen::Main, 1, true};
    // Shared by reference so the style and keys menus, and their way back to the player menu, know
    // which player.
    int16_t player = 1;  // whose styles or keys are being set
    for (;;) {
        switch (at.Menu) {
            case Screen::Main: at = MainMenu(at); break;
            case Screen::Options: at = OptionsMenu(at, player); break;
            case Screen::PlayerStyle: at = PlayerMenu(at, player, "STYLE", Screen::Style, 1); break;
            case Screen::Style: at = StyleMenu(player); break;
            case Screen::PlayerKeys: at = PlayerMenu(at, player, "KEYS", Screen::Keys, 2); break;
            case Screen::Keys: at = KeysMenu(at, player); break;
            case Screen::HighScores: at = HighScoresMenu(at); break;
            case Screen::WorldScores: at = WorldScoresMenu(at); break;
            case Screen::Soundtrack: at = SoundtrackMenu(at); break;
        }
    }
}

}  // namespace shell
