/*
 * Sets up and runs the virtual platform for tests: FreshMachine resets it, and RunAsWindow and
 * RunScripted run the main window on it.
 */
#include "tests/test_support/virtual_machine.h"

#include <gtest/gtest.h>

#include "platform/program_error.h"
#include "platform/window.h"

namespace testing_support {

namespace {
// The window takes a plain function pointer, so the body is kept here and called through
// ActivateBody.
std::function<void()> activateBody;
void ActivateBody() { activateBody(); }
}  // namespace

void FreshMachine(const platform::virt::Options& options) { platform::virt::Reset(options); }

std::string RunAsWindow(const std::function<void()>& body) {
    activateBody = body;
    platform::WindowHandlers handlers;
    handlers.Activate = &ActivateBody;
    platform::RunMainWindow(handlers);
    return platform::virt::EndReason();
}

void RunScripted(const std::string& script, double until, const platform::WindowHandlers& handlers) {
    platform::virt::Options options;
    options.Until = until;
    FreshMachine(options);
    std::vector<platform::virt::InputEvent> events;
    std::string error;
    // A script that fails to parse is reported, and the window is never run.
    if (!platform::virt::ParseScript(script, events, error)) {
        ADD_FAILURE() << error;
        return;
    }
    for (const auto& e : events) platform::virt::Schedule(e);
    platform::RunMainWindow(handlers);
}

// Outside a running test it falls back to a fixed name.
std::string CurrentTestName() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
}

DataFolderCopy::DataFolderCopy() : WorkFolder(CurrentTestName(), VQDAT_DIR) {}

}  // namespace testing_support
