// The window's life on the virtual platform: the second copy, the fatal-error
// path, losing the focus and coming back.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/program_error.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tests/test_support/virtual_machine.h"

namespace {

// The events of the log after the time stamp, and the time stamps alone.
std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const auto& line : platform::virt::Log()) events.push_back(line.substr(line.find(' ') + 1));
    return events;
}

double TimeOf(const std::string& event) {
    for (const auto& line : platform::virt::Log())
        if (line.substr(line.find(' ') + 1) == event) return std::stod(line);
    return -1;
}

TEST(WindowLife, ASecondCopyEndsAtOnceWithoutTouchingAnything) {
    platform::virt::Options options;
    options.PreviousInstance = true;
    testing_support::FreshMachine(options);
    platform::RunMainWindow(shell::MainWindowHandlers());
    EXPECT_EQ(Events(), std::vector<std::string>{"exit second copy"});
}

TEST(WindowLife, TheLoadHandlerSwitchesTo640x480AndTheFirstShowingKeepsIt) {
    platform::virt::Options options;
    options.Until = 0.5;
    testing_support::FreshMachine(options);
    platform::RunMainWindow(shell::MainWindowHandlers());
    EXPECT_EQ(testing_support::LogEvents("display"), (std::vector<std::string>{"display 640x480", "display 640x480"}));
}

void RaiseFileNotFound() { platform::RaiseError(platform::err::FileNotFound); }

TEST(WindowLife, AnErrorEndsInTheErrorBoxOnTheDesktop) {
    testing_support::FreshMachine();
    platform::WindowHandlers handlers = shell::MainWindowHandlers();
    handlers.Activate = [] { shell::RunGuarded(&RaiseFileNotFound); };
    platform::RunMainWindow(handlers);
    const std::vector<std::string> events = Events();
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(events.end() - 3, events.end()),
              (std::vector<std::string>{"display 1920x1080",
                                        "msgbox Error! | Vorquill has encountered an unexpected error (#53)! Please "
                                        "report this to the author.",
                                        "exit error"}));
}

TEST(WindowLife, LosingTheFocusMinimisesGivesTheDesktopBackAndStandsStillUntilRestored) {
    platform::virt::Options options;
    options.Until = 8;
    testing_support::FreshMachine(options);
    platform::virt::Schedule({3.0, platform::virt::InputKind::FocusLost, 0, 0});
    platform::virt::Schedule({5.0, platform::virt::InputKind::Restore, 0, 0});
    platform::RunMainWindow(shell::MainWindowHandlers());

    const double desktop = TimeOf("display 1920x1080");
    EXPECT_GE(desktop, 3.0);
    EXPECT_LE(desktop, 3.2);  // within one tick of the focus watch
    // Back to 640 x 480 when restored.
    const auto& log = platform::virt::Log();
    const auto restored = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return std::stod(line) >= 5.0 && line.ends_with("display 640x480");
    });
    ASSERT_NE(restored, log.end());
    EXPECT_NEAR(std::stod(*restored), 5.0, 0.001);
    // Nothing is presented while the window is minimised.
    for (const auto& line : log) {
        const double t = std::stod(line);
        if (line.find("present") != std::string::npos) {
            EXPECT_FALSE(t > desktop + 0.05 && t < 5.0) << line;
        }
    }
}

}  // namespace
