// Temporary folders of a test process. They all lie in one folder of the
// process, "vorquill-tests-<pid>" in $TMPDIR (or /tmp), which goes when the
// process ends; a test's working folder goes when the test ends, so that the
// next test, in the same process or not, starts where the first one started.
#pragma once

#include <string>

namespace testing_support {

// A fresh empty folder in the process's temporary folder.
std::string MakeTempFolder(const std::string& name);

// A test's working folder, entered when it is made. With a data folder given,
// it holds a copy of it named vqdat, without a save file. When it goes, the
// test is back in the folder it was in, and the folder is removed with
// everything in it.
class WorkFolder {
public:
    explicit WorkFolder(const std::string& name, const std::string& dataFolder = "");
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string cameFrom_;
    std::string path_;
};

}  // namespace testing_support
