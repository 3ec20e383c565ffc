// The save file: first run, foreign versions, the update-check switch, saving
// byte for byte through a temporary file with the old tail kept, damaged files,
// a missing folder; the scoreboard's sort and the unlock tests.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/program_error.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "screens/save_file.h"
#include "screens/scoreboard.h"
#include "shell/startup.h"
#include "tests/test_support/address_space_limit.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using Bytes = std::vector<uint8_t>;
using screens::SaveData;
using testing_support::EventLog;

// Builds a save file's bytes by hand, little-endian as the file stores them.
struct FileBytes {
    Bytes Out;
    FileBytes& Word(int value) {
        Out.push_back(static_cast<uint8_t>(value & 0xFF));
        Out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
        return *this;
    }
    FileBytes& Words(std::initializer_list<int> values) {
        for (int v : values) Word(v);
        return *this;
    }
    FileBytes& Text(const std::string& text) {
        Out.insert(Out.end(), text.begin(), text.end());
        return *this;
    }
    FileBytes& Score(double score) {  // this machine is little-endian, as the file is
        uint8_t raw[8];
        std::memcpy(raw, &score, 8);
        Out.insert(Out.end(), raw, raw + 8);
        return *this;
    }
    FileBytes& Entry(const std::string& name, double score) { return Word(static_cast<int>(name.size())).Text(name).Score(score); }
    // Version, both styles and both key sets.
    FileBytes& Head(int style1 = 1, int style2 = 1) {
        return Words({210, style1, style2})
            .Words({38, 40, 37, 39, 105, 103, 99, 97, 102, 100})
            .Words({87, 83, 65, 68, 79, 85, 190, 77, 76, 74});
    }
};

const std::string Nyrax = "NYRAX SOFTWARE";

Bytes DefaultFile() {
    FileBytes file;
    file.Head();
    for (int i = 0; i < 10; ++i) file.Entry(Nyrax, 0);
    return file.Word(0).Out;
}

class SaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::FreshMachine();
        mkdir("vqdat", 0755);
        mkdir("vqdat/sav", 0755);
    }
    static void Write(const Bytes& bytes, const char* path = "vqdat/sav/Save.dat") {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes Read(const char* path = "vqdat/sav/Save.dat") {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static bool Exists(const char* path) {
        struct stat st;
        return stat(path, &st) == 0;
    }
    static std::vector<std::string> FilesInSav() {
        std::vector<std::string> names;
        DIR* dir = opendir("vqdat/sav");
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') names.push_back(entry->d_name);
        closedir(dir);
        return names;
    }
    static int32_t ErrorOf(void (*body)()) {
        try {
            body();
        } catch (const platform::ProgramError& error) {
            return error.Number();
        }
        return 0;
    }
    // Something other than the defaults in every field, so that a load that
    // sets nothing shows.
    static void Scramble() {
        for (int p = 1; p <= 2; ++p) {
            SaveData.ControlStyle[p] = 9;
            SaveData.PlayerKeys[p] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
        }
        for (int e = 1; e <= 10; ++e) SaveData.HighScores[e] = {"junk", 99};
        screens::UpdateCheckOff = -1;
    }
    static void ExpectDefaults() {
        const int16_t keys[3][10] = {{}, {38, 40, 37, 39, 105, 103, 99, 97, 102, 100}, {87, 83, 65, 68, 79, 85, 190, 77, 76, 74}};
        for (int p = 1; p <= 2; ++p) {
            EXPECT_EQ(SaveData.ControlStyle[p], 1) << "player " << p;
            ExpectKeys(p, keys[p]);
        }
        for (int e = 1; e <= 10; ++e) {
            EXPECT_EQ(SaveData.HighScores[e].Name, Nyrax) << "entry " << e;
            EXPECT_EQ(SaveData.HighScores[e].Score, 0) << "entry " << e;
        }
        EXPECT_EQ(screens::UpdateCheckOff, 0);
    }
    static void ExpectKeys(int player, const int16_t (&expected)[10]) {
        const screens::KeySet& k = SaveData.PlayerKeys[player];
        const int16_t actual[10] = {k.Up,        k.Down,     k.Left,     k.Right,     k.UpRight,
                                    k.UpLeft,    k.DownRight, k.DownLeft, k.Clockwise, k.Anticlockwise};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(actual[i], expected[i]) << "player " << player << " key " << i;
    }
    testing_support::TestFolder folder_;
};

TEST_F(SaveFile, FirstRunGivesDefaultsEmptyFileAndSaves288Bytes) {
    Scramble();
    screens::LoadSaveData();
    ExpectDefaults();
    EXPECT_TRUE(Exists("vqdat/sav/Save.dat"));
    EXPECT_EQ(Read().size(), 0u);
    EXPECT_TRUE(EventLog().Events("file").empty());  // creating it empty writes nothing

    screens::SaveSaveData();
    EXPECT_EQ(Read().size(), 288u);
    EXPECT_EQ(Read(), DefaultFile());
    EXPECT_EQ(EventLog().Events("file"), std::vector<std::string>{"file write vqdat\\sav\\Save.dat 288"});
    EXPECT_EQ(FilesInSav(), std::vector<std::string>{"Save.dat"});  // no temporary file stays behind
}

TEST_F(SaveFile, AnotherVersionGivesDefaultsAndStaysUntouched) {
    const Bytes foreign[] = {
        {0xD3, 0x00, 2, 0, 3, 0, 1, 2, 3},  // 211
        {0x00, 0xD2, 2, 0},                 // 210 the wrong way round
        {0xD2, 0x01},                       // 466
        {0, 0, 0xD2, 0},
    };
    for (const Bytes& bytes : foreign) {
        Write(bytes);
        Scramble();
        screens::LoadSaveData();
        ExpectDefaults();
        EXPECT_EQ(Read(), bytes);
    }
}

TEST_F(SaveFile, TheUpdateCheckIsOffOnlyForExactlyMinusOne) {
    const struct {
        Bytes Flag;
        int16_t Off;
    } cases[] = {{{0xFF, 0xFF}, -1}, {{1, 0}, 0}, {{0, 0}, 0}, {{0xFE, 0xFF}, 0}, {{0xFF, 0x7F}, 0}, {{}, 0}};
    for (const auto& c : cases) {
        FileBytes file;
        file.Head();
        for (int i = 0; i < 10; ++i) file.Entry("AB", 1);
        file.Out.insert(file.Out.end(), c.Flag.begin(), c.Flag.end());
        Write(file.Out);
        screens::UpdateCheckOff = 7;
        screens::LoadSaveData();
        EXPECT_EQ(screens::UpdateCheckOff, c.Off) << int(c.Flag.empty() ? -1 : c.Flag[0]);
    }
}

// A record unlike the defaults everywhere: styles, keys (mouse buttons and a
// code beyond a byte), empty and long names, fractions, the largest score a
// game can reach.
void SetUnusualRecord() {
    SaveData.ControlStyle[1] = 3;
    SaveData.ControlStyle[2] = 2;
    SaveData.PlayerKeys[1] = {1, 2, 300, -4, 5, 6, 7, 8, 9, 10};
    SaveData.PlayerKeys[2] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    const char* names[] = {"", "ANNA", "B0B 7", "ABCDEFGHIJKLMNO", "Z", "x y", "Q", "", "LONGER NAME 123", "ME"};
    const double scores[] = {12345, 999.5, 3, 0, 2147483647, 7, 6, 5, 4, 0.25};
    for (int e = 1; e <= 10; ++e) SaveData.HighScores[e] = {names[e - 1], scores[e - 1]};
    screens::UpdateCheckOff = -1;
}

TEST_F(SaveFile, EveryFieldIsWrittenInItsPlaceAndReadsBackTheSame) {
    SetUnusualRecord();
    screens::SaveSaveData();

    FileBytes expected;
    expected.Words({210, 3, 2}).Words({1, 2, 300, -4, 5, 6, 7, 8, 9, 10}).Words({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    expected.Entry("", 12345).Entry("ANNA", 999.5).Entry("B0B 7", 3).Entry("ABCDEFGHIJKLMNO", 0).Entry("Z", 2147483647);
    expected.Entry("x y", 7).Entry("Q", 6).Entry("", 5).Entry("LONGER NAME 123", 4).Entry("ME", 0.25).Word(-1);
    EXPECT_EQ(Read(), expected.Out);

    Scramble();
    screens::LoadSaveData();
    const screens::SaveRecord loaded = SaveData;
    SetUnusualRecord();
    EXPECT_EQ(loaded.ControlStyle[1], 3);
    EXPECT_EQ(loaded.ControlStyle[2], 2);
    EXPECT_EQ(std::memcmp(&loaded.PlayerKeys, &SaveData.PlayerKeys, sizeof loaded.PlayerKeys), 0);
    for (int e = 1; e <= 10; ++e) {
        EXPECT_EQ(loaded.HighScores[e].Name, SaveData.HighScores[e].Name) << e;
        EXPECT_EQ(loaded.HighScores[e].Score, SaveData.HighScores[e].Score) << e;
    }
    EXPECT_EQ(screens::UpdateCheckOff, -1);
}

TEST_F(SaveFile, ShorterNamesLeaveTheOldTailAndLoadBackExactly) {
    screens::LoadSaveData();  // the default settings
    for (int e = 1; e <= 10; ++e) SaveData.HighScores[e] = {"ABCDEFGHIJKLMNO", 100.0 * e};
    screens::SaveSaveData();
    const Bytes before = Read();
    ASSERT_EQ(before.size(), 148u + 150u);

    for (int e = 1; e <= 10; ++e) SaveData.HighScores[e] = {"AB", 50.0 * e};
    screens::UpdateCheckOff = -1;
    screens::SaveSaveData();
    const Bytes after = Read();
    FileBytes fresh;
    fresh.Head();
    for (int e = 1; e <= 10; ++e) fresh.Entry("AB", 50.0 * e);
    fresh.Word(-1);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 168), fresh.Out);
    EXPECT_EQ(Bytes(after.begin() + 168, after.end()), Bytes(before.begin() + 168, before.end()));

    Scramble();
    screens::LoadSaveData();
    for (int e = 1; e <= 10; ++e) {
        EXPECT_EQ(SaveData.HighScores[e].Name, "AB");
        EXPECT_EQ(SaveData.HighScores[e].Score, 50.0 * e);
    }
    EXPECT_EQ(screens::UpdateCheckOff, -1);
    EXPECT_EQ(EventLog().Events("file write"),
              (std::vector<std::string>{"file write vqdat\\sav\\Save.dat 298", "file write vqdat\\sav\\Save.dat 298"}));
}

TEST_F(SaveFile, TheFileIsFoundAndReplacedWithoutRegardToCase) {
    rmdir("vqdat/sav");
    rmdir("vqdat");
    mkdir("VQDat", 0755);
    mkdir("VQDat/SAV", 0755);
    FileBytes file;
    file.Head(2, 3);
    for (int e = 1; e <= 10; ++e) file.Entry("CASE", e);
    Write(file.Word(0).Out, "VQDat/SAV/save.DAT");

    screens::LoadSaveData();
    EXPECT_EQ(SaveData.ControlStyle[2], 3);
    EXPECT_EQ(SaveData.HighScores[10].Name, "CASE");
    SaveData.HighScores[1].Name = "CASF";
    screens::SaveSaveData();
    EXPECT_EQ(Read("VQDat/SAV/save.DAT")[51], 'F');
    EXPECT_FALSE(Exists("VQDat/SAV/Save.dat"));
}

// Damaged files: the loader reads what is there and gives 0 for the rest.
TEST_F(SaveFile, DamagedNamesReadAsDocumented) {
    // A negative name length reads as an empty name; the score follows the length word.
    FileBytes negative;
    negative.Head().Word(-5).Score(777);
    for (int e = 2; e <= 10; ++e) negative.Entry("OK", e);
    Write(negative.Word(-1).Out);
    screens::LoadSaveData();
    EXPECT_EQ(SaveData.HighScores[1].Name, "");
    EXPECT_EQ(SaveData.HighScores[1].Score, 777);
    EXPECT_EQ(SaveData.HighScores[10].Name, "OK");
    EXPECT_EQ(SaveData.HighScores[10].Score, 10);
    EXPECT_EQ(screens::UpdateCheckOff, -1);

    // A name that runs past the end reads as the bytes that are there; everything after it is 0.
    FileBytes pastEnd;
    pastEnd.Head().Entry("FIRST", 5).Word(32767).Text("AB");
    Write(pastEnd.Out);
    Scramble();
    screens::LoadSaveData();
    EXPECT_EQ(SaveData.HighScores[1].Name, "FIRST");
    EXPECT_EQ(SaveData.HighScores[2].Name, "AB");
    EXPECT_EQ(SaveData.HighScores[2].Score, 0);
    for (int e = 3; e <= 10; ++e) {
        EXPECT_EQ(SaveData.HighScores[e].Name, "") << e;
        EXPECT_EQ(SaveData.HighScores[e].Score, 0) << e;
    }
    EXPECT_EQ(screens::UpdateCheckOff, 0);
    EXPECT_EQ(SaveData.PlayerKeys[2].Anticlockwise, 74);
}

// A score that no game can produce (not a number, infinite, below 0, or above
// the largest total, a 32-bit whole number) reads as 0 like the other damaged
// fields; the names and every other score stay.
TEST_F(SaveFile, ScoresNoGameCanProduceReadAsZero) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double Stored, Loaded;
    } cases[] = {
        {std::nan(""), 0},  {infinity, 0},    {-infinity, 0},          {-1, 0},
        {-0.5, 0},          {2147483648.0, 0}, {1.35e74, 0},           {1e300, 0},
        {0, 0},             {1550, 1550},     {2147483647, 2147483647}, {999.5, 999.5},
    };
    for (const auto& c : cases) {
        FileBytes file;
        file.Head().Entry("DAMAGED", c.Stored);
        for (int e = 2; e <= 10; ++e) file.Entry("OK", 100.0 * e);
        Write(file.Word(-1).Out);
        Scramble();
        screens::LoadSaveData();
        SCOPED_TRACE(c.Stored);
        EXPECT_EQ(SaveData.HighScores[1].Name, "DAMAGED");
        EXPECT_EQ(SaveData.HighScores[1].Score, c.Loaded);
        for (int e = 2; e <= 10; ++e) EXPECT_EQ(SaveData.HighScores[e].Score, 100.0 * e) << e;
        EXPECT_EQ(screens::UpdateCheckOff, -1);
        EXPECT_EQ(screens::IsVersusUnlocked(), c.Loaded + 5400 >= 10000 ? -1 : 0);  // the unlock tests answer
    }
}

TEST_F(SaveFile, AFileCutShortGivesZerosForWhatIsMissing) {
    FileBytes full;
    full.Head(2, 3);
    full.Out[6] = 0x34;  // player 1's Up is 0x1234
    full.Out[7] = 0x12;
    for (int e = 1; e <= 10; ++e) full.Entry("NAME" + std::to_string(e), 1000.0 * e);
    full.Word(-1);
    const struct {
        size_t Length;
        int16_t Style2, Up1, Anticlockwise2;
        std::string Name1;
        double Score1;
        std::string Name10;
        int16_t Flag;
    } cases[] = {
        {4, 0, 0, 0, "", 0, "", 0},                     // after the first style
        {7, 3, 0x34, 0, "", 0, "", 0},                  // half a key code: its low byte
        {46, 3, 0x1234, 74, "", 0, "", 0},              // after the key sets
        {47, 3, 0x1234, 74, "", 0, "", 0},              // half a name length: 5, with no name bytes
        {50, 3, 0x1234, 74, "NA", 0, "", 0},            // in the middle of the first name
        {53, 3, 0x1234, 74, "NAME1", 0, "", 0},         // before the first score
        {61, 3, 0x1234, 74, "NAME1", 1000, "", 0},      // after the first score
        {full.Out.size() - 9, 3, 0x1234, 74, "NAME1", 1000, "NAME10", 0},  // in the last score (its low bytes are 0)
        {full.Out.size() - 2, 3, 0x1234, 74, "NAME1", 1000, "NAME10", 0},  // before the flag
        {full.Out.size() - 1, 3, 0x1234, 74, "NAME1", 1000, "NAME10", 0},  // half the flag: 0x00FF is not -1
        {full.Out.size(), 3, 0x1234, 74, "NAME1", 1000, "NAME10", -1},
    };
    for (const auto& c : cases) {
        Write(Bytes(full.Out.begin(), full.Out.begin() + static_cast<std::ptrdiff_t>(c.Length)));
        Scramble();
        screens::LoadSaveData();
        SCOPED_TRACE("cut at " + std::to_string(c.Length));
        EXPECT_EQ(SaveData.ControlStyle[1], 2);
        EXPECT_EQ(SaveData.ControlStyle[2], c.Style2);
        EXPECT_EQ(SaveData.PlayerKeys[1].Up, c.Up1);
        EXPECT_EQ(SaveData.PlayerKeys[2].Anticlockwise, c.Anticlockwise2);
        EXPECT_EQ(SaveData.HighScores[1].Name, c.Name1);
        EXPECT_EQ(SaveData.HighScores[1].Score, c.Score1);
        EXPECT_EQ(SaveData.HighScores[10].Name, c.Name10);
        EXPECT_EQ(screens::UpdateCheckOff, c.Flag);
    }
    // Every other cut loads too, and loading never writes.
    for (size_t length = 2; length < full.Out.size(); ++length) {
        const Bytes cut(full.Out.begin(), full.Out.begin() + static_cast<std::ptrdiff_t>(length));
        Write(cut);
        screens::LoadSaveData();
        EXPECT_EQ(Read(), cut);
        size_t held = 0;
        for (int e = 1; e <= 10; ++e) held += SaveData.HighScores[e].Name.size();
        EXPECT_LE(held, length) << length;
    }
    EXPECT_TRUE(EventLog().Events("file").empty());
}

// Saving over a foreign file of 64 MiB copies its tail in bounded pieces: the
// save needs far less memory than the file's size, keeps the whole tail, and
// still replaces the file through a temporary one.
TEST_F(SaveFile, SavingOverAHugeFileKeepsItsTailInBoundedMemory) {
    constexpr off_t size = 64 << 20;
    {
        const int fd = open("vqdat/sav/Save.dat", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const uint8_t head[] = {0xD3, 0x00}, end[] = {'E', 'N', 'D'};
        ASSERT_EQ(pwrite(fd, head, 2, 0), 2);
        ASSERT_EQ(pwrite(fd, end, 3, size - 3), 3);  // the bytes between are a hole that reads as 0
        close(fd);
    }
    screens::LoadSaveData();  // a foreign version: the defaults
    {
        const testing_support::AddressSpaceLimit limit(16 << 20);
        EXPECT_EQ(ErrorOf(&screens::SaveSaveData), 0);
    }
    const int fd = open("vqdat/sav/Save.dat", O_RDONLY);
    ASSERT_GE(fd, 0);
    struct stat st;
    fstat(fd, &st);
    EXPECT_EQ(st.st_size, size);
    Bytes head(288), middle(4), end(3);
    pread(fd, head.data(), head.size(), 0);
    pread(fd, middle.data(), middle.size(), size / 2);
    pread(fd, end.data(), end.size(), size - 3);
    close(fd);
    EXPECT_EQ(head, DefaultFile());
    EXPECT_EQ(middle, Bytes(4, 0));
    EXPECT_EQ(end, (Bytes{'E', 'N', 'D'}));
    EXPECT_EQ(FilesInSav(), std::vector<std::string>{"Save.dat"});
    EXPECT_EQ(EventLog().Events("file write"),
              std::vector<std::string>{"file write vqdat\\sav\\Save.dat " + std::to_string(size)});
}

// The file keeps the permissions its owner gave it when it is replaced.
TEST_F(SaveFile, TheReplacedFileKeepsItsPermissions) {
    for (const mode_t mode : {0400, 0600, 0640, 0664}) {
        Write(DefaultFile());
        screens::LoadSaveData();
        ASSERT_EQ(chmod("vqdat/sav/Save.dat", mode), 0);
        SaveData.HighScores[1] = {"ME", 1234};
        screens::SaveSaveData();
        struct stat st;
        ASSERT_EQ(stat("vqdat/sav/Save.dat", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
        EXPECT_EQ(Read()[48], 'M');
        chmod("vqdat/sav/Save.dat", 0644);
    }
}

// While it lives, the calling thread has none of root's powers over files
// (reading, writing and searching anything, and changing files it does not
// own), so that a folder's write bit counts for root as for everyone else.
class WithoutRootsFilePowers {
public:
    WithoutRootsFilePowers() {
        if (geteuid() != 0) return;
        EXPECT_EQ(syscall(SYS_capget, &header_, saved_), 0);
        __user_cap_data_struct dropped[2] = {saved_[0], saved_[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        dropped_ = syscall(SYS_capset, &header_, dropped) == 0;
        EXPECT_TRUE(dropped_);
    }
    ~WithoutRootsFilePowers() {
        if (dropped_) syscall(SYS_capset, &header_, saved_);
    }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool dropped_ = false;
};

// A save folder in which no file can be made, while the save file itself may
// be written: the save is written in place, as the file format intends, with
// the old tail kept.
TEST_F(SaveFile, AFolderThatTakesNoNewFileIsSavedInPlace) {
    FileBytes old;
    old.Head();
    for (int e = 1; e <= 10; ++e) old.Entry("ABCDEFGHIJKLMNO", 10.0 * e);
    Write(old.Word(0).Text("TAIL").Out);
    screens::LoadSaveData();
    for (int e = 1; e <= 10; ++e) SaveData.HighScores[e] = {"AB", 50.0 * e};
    screens::UpdateCheckOff = -1;

    ASSERT_EQ(chmod("vqdat/sav", 0555), 0);
    int32_t error;
    {
        const WithoutRootsFilePowers plainUser;
        error = ErrorOf(&screens::SaveSaveData);
    }
    chmod("vqdat/sav", 0755);
    EXPECT_EQ(error, 0);

    FileBytes fresh;
    fresh.Head();
    for (int e = 1; e <= 10; ++e) fresh.Entry("AB", 50.0 * e);
    fresh.Word(-1);
    const Bytes after = Read();
    ASSERT_EQ(after.size(), old.Out.size());
    EXPECT_EQ(Bytes(after.begin(), after.begin() + 168), fresh.Out);
    EXPECT_EQ(Bytes(after.begin() + 168, after.end()), Bytes(old.Out.begin() + 168, old.Out.end()));
    EXPECT_EQ(FilesInSav(), std::vector<std::string>{"Save.dat"});
    EXPECT_EQ(EventLog().Events("file write"),
              std::vector<std::string>{"file write vqdat\\sav\\Save.dat " + std::to_string(old.Out.size())});

    // Where the save file cannot be written either, the save fails as before.
    chmod("vqdat/sav", 0555);
    chmod("vqdat/sav/Save.dat", 0444);
    {
        const WithoutRootsFilePowers plainUser;
        error = ErrorOf(&screens::SaveSaveData);
    }
    chmod("vqdat/sav", 0755);
    EXPECT_EQ(error, platform::err::PermissionDenied);
    EXPECT_EQ(Read(), after);
}

TEST_F(SaveFile, AMissingFolderIsPathNotFoundOnLoadAndSave) {
    rmdir("vqdat/sav");
    EXPECT_EQ(ErrorOf(&screens::LoadSaveData), platform::err::PathNotFound);
    EXPECT_EQ(ErrorOf(&screens::SaveSaveData), platform::err::PathNotFound);
    EXPECT_FALSE(Exists("vqdat/sav"));
}

TEST_F(SaveFile, AMissingSaveFolderAtStartUpEndsInTheErrorBox) {
    rmdir("vqdat/sav");
    platform::WindowHandlers handlers = shell::MainWindowHandlers();
    handlers.Activate = [] { shell::RunGuarded(&screens::LoadSaveData); };
    platform::RunMainWindow(handlers);
    const auto boxes = EventLog().Events("msgbox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("(#76)"), std::string::npos) << boxes[0];
}

TEST_F(SaveFile, ResettingScoresTouchesNeitherSettingsNorFile) {
    Write(DefaultFile());
    SetUnusualRecord();
    screens::ResetHighScores();
    for (int e = 1; e <= 10; ++e) {
        EXPECT_EQ(SaveData.HighScores[e].Name, Nyrax);
        EXPECT_EQ(SaveData.HighScores[e].Score, 0);
    }
    EXPECT_EQ(SaveData.ControlStyle[1], 3);
    EXPECT_EQ(SaveData.PlayerKeys[1].Left, 300);
    EXPECT_EQ(screens::UpdateCheckOff, -1);
    EXPECT_EQ(Read(), DefaultFile());
}

// The scoreboard.

void SetScores(const std::vector<double>& scores) {
    for (int e = 1; e <= 10; ++e) SaveData.HighScores[e] = {"S" + std::to_string(e), 0};
    int e = 0;
    for (double s : scores) SaveData.HighScores[++e].Score = s;
}

TEST(Scoreboard, GamesOpenAt10000And20000OfTheRoundedTotal) {
    const struct {
        std::vector<double> Scores;
        int16_t Versus, Turbo;
    } cases[] = {
        {{6000, 3999}, 0, 0},
        {{6000, 4000}, -1, 0},
        {{6000, 3999, 0, 0, 0, 0, 0, 0, 0, 1}, -1, 0},
        {{2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000}, -1, -1},
        {{19999}, -1, 0},
        // Rounded after each addition, halves to even: 999.5 -> 1000, 1999.5 -> 2000, ... -> 10000,
        // where the plain sum would be 9995.
        {{999.5, 999.5, 999.5, 999.5, 999.5, 999.5, 999.5, 999.5, 999.5, 999.5}, -1, 0},
        {{1999.5, 1999.5, 1999.5, 1999.5, 1999.5, 1999.5, 1999.5, 1999.5, 1999.5, 1999.5}, -1, -1},
        // 9998.5 -> 9998, and each 0.5 more rounds back to 9998, where the plain sum would be 10000.
        {{9998.5, 0.5, 0.5, 0.5}, 0, 0},
        // 9998 + 1.5 = 9999.5 -> 10000.
        {{9998, 1.5}, -1, 0},
        // 9999.4 -> 9999 at once, so 0.4 more never counts.
        {{9999.4, 0.4}, 0, 0},
        {{30000, -20001.5}, 0, 0},
    };
    for (const auto& c : cases) {
        SetScores({});
        for (size_t i = 0; i < c.Scores.size(); ++i) SaveData.HighScores[i + 1].Score = c.Scores[i];
        EXPECT_EQ(screens::IsVersusUnlocked(), c.Versus) << c.Scores[0];
        EXPECT_EQ(screens::IsTurboUnlocked(), c.Turbo) << c.Scores[0];
    }
}

// Scores that are each a game's total (0 to 2^31 - 1) add up to a total that
// stops at 2^31 - 1 rather than overflowing, so both games open; just under,
// at and just over the limit.
TEST(Scoreboard, GoodScoresAddUpTo2147483647AtMost) {
    constexpr double most = 2147483647.0, half = 1073741824.0;  // 2^31 - 1, 2^30
    const std::vector<double> sums[] = {
        {most},
        {most - 1, 1},
        {half, half - 1},
        {half, half},  // 2^31
        {most, 1},
        {most, most, most, most, most, most, most, most, most, most},
        {most - 1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},  // each half rounds back down to the even total
        {most - 1, 1.5},  // 2147483647.5 rounds up past the limit: stops there
        {1000, half, 500, half, 9, 9, 9, 9, 9, 9},
    };
    for (const auto& scores : sums) {
        SetScores(scores);
        EXPECT_EQ(screens::IsVersusUnlocked(), -1) << scores[0] << " + " << scores[1];
        EXPECT_EQ(screens::IsTurboUnlocked(), -1) << scores[0] << " + " << scores[1];
    }
}

// A score no game gives (the loader reads none such) is still an overflow
// where the total does not fit.
TEST(Scoreboard, AScoreNoGameGivesIsStillAnOverflow) {
    const double bad[] = {2147483648.0, -2147483650.0, NAN, INFINITY};
    for (double score : bad) {
        SetScores({1, score});
        for (auto test : {&screens::IsVersusUnlocked, &screens::IsTurboUnlocked}) {
            try {
                test();
                ADD_FAILURE() << score;
            } catch (const platform::ProgramError& error) {
                EXPECT_EQ(error.Number(), platform::err::Overflow) << score;
            }
        }
    }
    SetScores({2147483647.0});
    EXPECT_EQ(screens::IsTurboUnlocked(), -1);
}

TEST(Scoreboard, SortingPutsHighestFirstAndKeepsTiesInOrder) {
    const struct {
        std::vector<double> Scores;
        std::vector<int> Order;  // the entries' old numbers, top to bottom
    } cases[] = {
        // Entry 10 newer than entry 9 with the same 800.
        {{9000, 8000, 7000, 6000, 5000, 4000, 3000, 500, 800, 800}, {1, 2, 3, 4, 5, 6, 7, 9, 10, 8}},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 10}, {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {{5, 5, 7, 5, 5, 7, 5, 5, 7, 5}, {3, 6, 9, 1, 2, 4, 5, 7, 8, 10}},
        {{-1, 0, 0.5, 0.25, 0, 0, 0, 0, 0, -2}, {3, 4, 2, 5, 6, 7, 8, 9, 1, 10}},
    };
    for (const auto& c : cases) {
        for (int e = 1; e <= 10; ++e) SaveData.HighScores[e] = {std::to_string(e), c.Scores[static_cast<size_t>(e - 1)]};
        screens::SortHighScores();
        std::vector<int> order;
        for (int e = 1; e <= 10; ++e) order.push_back(std::stoi(SaveData.HighScores[e].Name));
        EXPECT_EQ(order, c.Order);
        for (int e = 1; e <= 10; ++e)
            EXPECT_EQ(SaveData.HighScores[e].Score, c.Scores[static_cast<size_t>(order[static_cast<size_t>(e - 1)] - 1)]);
    }
}

}  // namespace
