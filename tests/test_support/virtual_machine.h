// Helpers for tests on the virtual platform.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "tests/test_support/work_folder.h"

namespace testing_support {

// A fresh virtual machine with the given options.
void FreshMachine(const platform::virt::Options& options = {});

// Runs body as the activation handler of a window that has no other
// handlers; returns the end reason.
std::string RunAsWindow(const std::function<void()>& body);

// A fresh machine that stops at `until`, the script's input scheduled, and the
// window run with these handlers.
void RunScripted(const std::string& script, double until, const platform::WindowHandlers& handlers);

// The running test's name (suite and test), as a folder's name.
std::string CurrentTestName();

// The running test's working folder, empty, left and removed when the test ends.
struct TestFolder : WorkFolder {
    TestFolder() : WorkFolder(CurrentTestName()) {}
};

// The running test's working folder holding a copy of the staged data folder
// (vqdat with its sounds, music and an empty sav), so that the test may load
// and write the save file without touching the build's own. Every copy is made
// from the build's staged folder, whatever the tests before it changed.
struct DataFolderCopy : WorkFolder {
    DataFolderCopy();
};

}  // namespace testing_support
