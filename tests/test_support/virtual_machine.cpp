#include "tests/test_support/virtual_machine.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/program_error.h"
#include "platform/window.h"

namespace testing_support {

namespace {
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
    if (!platform::virt::ParseScript(script, events, error)) {
        ADD_FAILURE() << error;
        return;
    }
    for (const auto& e : events) platform::virt::Schedule(e);
    platform::RunMainWindow(handlers);
}

std::vector<std::string> LogEvents(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const auto& line : platform::virt::Log()) {
        const auto blank = line.find(' ');
        if (blank != std::string::npos && line.compare(blank + 1, prefix.size(), prefix) == 0)
            lines.push_back(line.substr(blank + 1));
    }
    return lines;
}

std::string MakeTempFolder(const std::string& name) {
    const char* base = std::getenv("TMPDIR");
    std::string root = std::string(base && *base ? base : "/tmp") + "/vorquill-tests-" + std::to_string(getpid());
    mkdir(root.c_str(), 0755);
    std::string safe = name;
    for (char& c : safe)
        if (c == '/') c = '_';  // parameterised tests' names hold slashes
    std::string folder = root + "/" + safe;
    std::system(("rm -rf '" + folder + "'").c_str());
    mkdir(folder.c_str(), 0755);
    return folder;
}

std::string EnterDataFolderCopy(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path data = fs::current_path() / "vqdat";
    const std::string folder = MakeTempFolder(name);
    fs::copy(data, fs::path(folder) / "vqdat", fs::copy_options::recursive);
    fs::remove(fs::path(folder) / "vqdat" / "sav" / "Save.dat");
    if (chdir(folder.c_str()) != 0) ADD_FAILURE() << "cannot enter " << folder;
    return folder;
}

}  // namespace testing_support
