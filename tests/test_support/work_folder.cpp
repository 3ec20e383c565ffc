#include "tests/test_support/work_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Made on first use and never destroyed, so that it is still there when the
// process ends and the folder is removed.
const fs::path& ProcessFolder() {
    static const fs::path* const root = [] {
        const char* base = std::getenv("TMPDIR");
        auto* folder = new fs::path(fs::path(base && *base ? base : "/tmp") /
                                    ("vorquill-tests-" + std::to_string(getpid())));
        static const pid_t owner = getpid();  // a forked child (a death test) leaves its parent's folder alone
        std::atexit([] {
            if (getpid() != owner) return;
            std::error_code ignored;
            fs::remove_all(ProcessFolder(), ignored);
        });
        return folder;
    }();
    return *root;
}

}  // namespace

std::string MakeTempFolder(const std::string& name) {
    std::string safe = name;
    for (char& c : safe)
        if (c == '/') c = '_';  // parameterised tests' names hold slashes
    const fs::path folder = ProcessFolder() / safe;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

WorkFolder::WorkFolder(const std::string& name, const std::string& dataFolder)
    : cameFrom_(fs::current_path().string()), path_(MakeTempFolder(name)) {
    if (!dataFolder.empty()) {
        fs::copy(dataFolder, fs::path(path_) / "vqdat", fs::copy_options::recursive);
        fs::remove(fs::path(path_) / "vqdat" / "sav" / "Save.dat");
    }
    if (chdir(path_.c_str()) != 0) throw std::runtime_error("cannot enter " + path_);
}

WorkFolder::~WorkFolder() {
    if (chdir(cameFrom_.c_str()) != 0) std::abort();  // the next test would run in the wrong place
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace testing_support
