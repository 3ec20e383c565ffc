// Helpers for tests on the virtual platform.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"

namespace testing_support {

// A fresh virtual machine with the given options.
void FreshMachine(const platform::virt::Options& options = {});

// Runs body as the activation handler of a window that has no other
// handlers; returns the end reason.
std::string RunAsWindow(const std::function<void()>& body);

// A fresh machine that stops at `until`, the script's input scheduled, and the
// window run with these handlers.
void RunScripted(const std::string& script, double until, const platform::WindowHandlers& handlers);

// The log lines whose event (after the time) starts with prefix.
std::vector<std::string> LogEvents(const std::string& prefix);

// A fresh empty folder under the test's temporary folder.
std::string MakeTempFolder(const std::string& name);

// Makes a temporary working folder holding a copy of the staged data folder
// (vqdat with its sounds, music and an empty sav) and enters it, so that a
// test may load and write the save file without touching the build's own.
std::string EnterDataFolderCopy(const std::string& name);

}  // namespace testing_support
