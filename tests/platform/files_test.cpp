// Binary files: the "\" path mapping without regard to case, open creating a
// missing file, reads past the end, overwriting a file's start, deleting, errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/files.h"
#include "platform/program_error.h"
#include "platform/read_once.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace platform;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        mkdir("vqdat", 0755);
        mkdir("vqdat/sfx", 0755);
        std::ofstream("vqdat/sfx/countA.dat") << "abc";
    }
    static int32_t ErrorOf(const std::function<void()>& body) {
        try {
            body();
        } catch (const ProgramError& error) {
            return error.Number();
        }
        return 0;
    }
    testing_support::TestFolder folder_;
};

TEST_F(Files, PathsMatchWithoutRegardToCase) {
    EXPECT_EQ(MapPath("vqdat\\sfx\\counta.dat"), "vqdat/sfx/countA.dat");
    EXPECT_EQ(MapPath("VQDAT\\SFX\\COUNTA.DAT"), "vqdat/sfx/countA.dat");
    EXPECT_EQ(MapPath("vqdat\\sfx\\new.dat"), "vqdat/sfx/new.dat");  // a new name keeps its spelling
    EXPECT_TRUE(FileExists("Vqdat\\Sfx\\CountA.dat"));
    EXPECT_EQ(ReadWholeFile("vqdat\\sfx\\counta.dat"), (std::vector<uint8_t>{'a', 'b', 'c'}));
}

// A file kept by the sound is kept under one name for every spelling of its path.
TEST_F(Files, KeptNamesMatchWithoutRegardToCaseOrSeparator) {
    const struct {
        const char* Path;
        const char* Name;
    } cases[] = {
        {"vqdat\\sfx\\countA.dat", "vqdat\\sfx\\counta.dat"},
        {"VQDAT\\SFX\\COUNTA.DAT", "vqdat\\sfx\\counta.dat"},
        {"vqdat/sfx/countA.dat", "vqdat\\sfx\\counta.dat"},
        {".\\vqdat\\\\sfx\\.\\countA.dat\\", "vqdat\\sfx\\counta.dat"},
        {"vqdat\\thm\\5.dat", "vqdat\\thm\\5.dat"},
        {"\xC4.DAT", "\xC4.dat"},  // bytes above 127 are left as they are
    };
    for (const auto& c : cases) EXPECT_EQ(KeptFileName(c.Path), c.Name) << c.Path;
}

TEST_F(Files, OpenCreatesAMissingFileAndReadsPastTheEndGiveZeros) {
    const int32_t file = OpenBinaryFile("vqdat\\sfx\\fresh.dat");
    EXPECT_EQ(BinaryFileLength(file), 0);
    std::ofstream("vqdat/sfx/fresh.dat", std::ios::binary).write("\0\0\0\x07\x09", 5);  // written beside the open file
    uint8_t read[8];
    ReadBinaryFile(file, 0, read, sizeof read);
    const uint8_t expected[8] = {0, 0, 0, 7, 9, 0, 0, 0};
    EXPECT_EQ(0, memcmp(read, expected, sizeof read));
    CloseBinaryFile(file);
    EXPECT_TRUE(FileExists("vqdat\\sfx\\fresh.dat"));
}

// Overwriting a files start keeps its tail and leaves no temporary file behind.
TEST_F(Files, OverwritingTheStartKeepsTheTailNoTemporaryFile) {
    OverwriteFileStart("vqdat\\SFX\\COUNTA.DAT", {1, 2});
    EXPECT_EQ(ReadWholeFile("vqdat\\sfx\\countA.dat"), (std::vector<uint8_t>{1, 2, 'c'}));
    OverwriteFileStart("vqdat\\sfx\\counta.dat", {4, 5, 6, 7});
    EXPECT_EQ(ReadWholeFile("vqdat\\sfx\\countA.dat"), (std::vector<uint8_t>{4, 5, 6, 7}));
    OverwriteFileStart("vqdat\\sfx\\new.dat", {8});
    EXPECT_EQ(ReadWholeFile("vqdat\\sfx\\new.dat"), (std::vector<uint8_t>{8}));
    EXPECT_FALSE(FileExists("vqdat\\sfx\\countA.dat.new"));
    EXPECT_FALSE(FileExists("vqdat\\sfx\\new.dat.new"));
}

TEST_F(Files, FailuresAreRunTimeErrors) {
    EXPECT_EQ(ErrorOf([] { OpenBinaryFile("vqdat\\sav\\Save.dat"); }), err::PathNotFound);
    EXPECT_EQ(ErrorOf([] { ReadWholeFile("vqdat\\missing.dat"); }), err::FileNotFound);
    EXPECT_EQ(ErrorOf([] { DeleteFile("vqdat\\missing.dat"); }), err::FileNotFound);
    EXPECT_EQ(ErrorOf([] { OpenBinaryFile(""); }), err::BadFileName);
    EXPECT_EQ(ErrorOf([] { OverwriteFileStart("vqdat\\nowhere\\x.dat", {1}); }), err::PathNotFound);
    if (geteuid() != 0) {  // root may write anywhere
        chmod("vqdat/sfx", 0555);
        EXPECT_EQ(ErrorOf([] { OpenBinaryFile("vqdat\\sfx\\x.dat"); }), err::PermissionDenied);
        chmod("vqdat/sfx", 0755);
    }
}

TEST_F(Files, WritesAndDeletionsAreReportedToTheVirtualLog) {
    testing_support::FreshMachine();
    OverwriteFileStart("vqdat\\sfx\\countA.dat", {1, 2});  // the whole file's size: "c" stays
    DeleteFile("vqdat\\sfx\\counta.dat");
    EXPECT_EQ(testing_support::EventLog().Events("file"),
              (std::vector<std::string>{"file write vqdat\\sfx\\countA.dat 3", "file delete vqdat\\sfx\\counta.dat"}));
}

}  // namespace
