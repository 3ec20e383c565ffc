/*
 * Runs one game per call on the virtual machine. Run clears the shared results, makes a fresh
 * data-folder copy and machine, schedules the parsed script and arms the pilot. It then runs the
 * main window with activation replaced by PlayOneGame and key-down by KeyDown. PlayOneGame reads
 * its Setup through a file-level pointer that Run sets before the window runs and clears after, so
 * the game can only be played from inside Run.
 */
#include "tests/play/solo_run.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/turbo_game.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "play/solo_game.h"
#include "play/versus_game.h"
#include "screens/input_capture.h"
#include "screens/save_file.h"
#include "screens/saved_data.h"
#include "shell/main_window.h"
#include "tests/play/pilot.h"
#include "tests/test_support/program_start.h"
#include "tests/test_support/virtual_machine.h"

namespace solo_run {

namespace {

// Points at the caller's Setup only while Run is running; nullptr otherwise.
const Setup* current = nullptr;

void PlayOneGame() {
    screens::LoadSaveData();
    // Set after loading the save file so these styles override the loaded ones; Prepare runs next
    // and can still change them.
    screens::SaveData.ControlStyle[1] = current->Style;
    screens::SaveData.ControlStyle[2] = current->Style2;
    if (current->Prepare) current->Prepare();
    if (current->Versus) {
        VersusResult() = play::RunVersusGame();
    } else {
        game::TurboGame = current->Turbo ? -1 : 0;  // a run stopped in a turbo game leaves it set
        play::RunSoloGame();
        game::TurboGame = 0;
    }
    if (current->AfterGame) current->AfterGame();
}

// The pilot's wake-up mark goes to the pilot; every other key to the window.
void KeyDown(int16_t KeyCode) {
    if (KeyCode == PilotMarkKey)
        pilot::Wake();
    else
        screens::Form_KeyDown(KeyCode);
}

}  // namespace

std::string Run(const Setup& setup) {
    // Each run in a fresh copy of the data folder; the last run's goes first.
    static std::unique_ptr<testing_support::DataFolderCopy> folder;
    folder.reset();
    folder = std::make_unique<testing_support::DataFolderCopy>();
    // Cleared here, before the game, so each run's results hold only that run's scores and match
    // result.
    HandedScores().clear();
    VersusResult() = -1;
    current = &setup;
    platform::virt::Options options;
    options.Seed = setup.Seed;
    options.Until = setup.Until;
    testing_support::FreshMachine(options);
    testing_support::FreshKeyState();
    std::vector<platform::virt::InputEvent> events;
    std::string error;
    // A bad script records a test failure but does not stop the run.
    if (!platform::virt::ParseScript(setup.Script, events, error)) ADD_FAILURE() << error;
    for (const auto& event : events) platform::virt::Schedule(event);
    pilot::Arm();
    platform::WindowHandlers handlers = shell::MainWindowHandlers();
    handlers.Activate = &PlayOneGame;
    handlers.KeyDown = &KeyDown;
    platform::RunMainWindow(handlers);
    // Reset so the pointer does not outlive the caller's Setup.
    current = nullptr;
    return platform::virt::EndReason();
}

int16_t& VersusResult() {
    static int16_t result = -1;
    return result;
}

std::vector<double>& HandedScores() {
    static std::vector<double> scores;
    return scores;
}

}  // namespace solo_run
