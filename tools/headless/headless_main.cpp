// vorquill-headless: the real program on the virtual platform, from Form_Load
// on, driven by a script of input at virtual times.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/peer_script.h"
#include "platform/virtual/virtual_peer.h"
#include "platform/virtual/virtual_platform.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "tools/headless/state_dump.h"
#include "tools/png/png_file.h"

namespace {

// A page snapshot (--snap) or a state dump (--dump): a virtual time and a file.
struct Snap {
    double Time;
    std::string File;
};

// Prints the problem and the usage text, then returns exit status 2, which main returns directly.
int Usage(const std::string& problem) {
    std::cerr << "vorquill-headless: " << problem << "\n"
              << "usage: vorquill-headless --workdir DIR --seed N [--time-of-day SECONDS] [--script FILE]\n"
                 "                         [--until SECONDS] [--snap SECONDS=FILE.png]... [--dump SECONDS=FILE.json]...\n"
                 "                         [--log FILE] [--server FILE]\n";
    return 2;
}

// True only if the whole text is a number: "2.5" passes, while "2.5s" and "" fail.
bool ReadNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

// Reads in binary so the parsers get the bytes unchanged; returns false only if the file cannot be
// opened.
bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream bytes;
    bytes << file.rdbuf();
    text = bytes.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string workdir, scriptPath, logPath, serverPath;
    platform::virt::Options options;
    bool haveSeed = false;
    std::vector<Snap> snaps, dumps;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value and i steps past it, so a lone flag at the end is an error.
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        double number = 0;
        if (arg == "--workdir") {
            workdir = value;
        } else if (arg == "--seed") {
            char* end = nullptr;
            options.Seed = std::strtoull(value.c_str(), &end, 10);
            // Anything after the number, or an empty value, is rejected.
            if (value.empty() || *end) return Usage("--seed takes a whole number");
            haveSeed = true;
        } else if (arg == "--time-of-day") {
            // Seconds since midnight, from 0 up to but not including 86400.
            if (!ReadNumber(value, number) || number < 0 || number >= 86400) return Usage("--time-of-day takes 0 to 86399");
            options.TimeOfDay = number;
        } else if (arg == "--script") {
            scriptPath = value;
        } else if (arg == "--until") {
            if (!ReadNumber(value, number) || number <= 0) return Usage("--until takes a positive number of seconds");
            options.Until = number;
        } else if (arg == "--snap") {
            const auto eq = value.find('=');
            // The time is what comes before the first "=" and the file what follows it;
            // "2.5=a.png" gives 2.5 and a.png, while "2.5=" is rejected.
            if (eq == std::string::npos || !ReadNumber(value.substr(0, eq), number) || eq + 1 >= value.size())
                return Usage("--snap takes SECONDS=FILE.png");
            snaps.push_back({number, value.substr(eq + 1)});
        } else if (arg == "--dump") {
            const auto eq = value.find('=');
            if (eq == std::string::npos || !ReadNumber(value.substr(0, eq), number) || eq + 1 >= value.size())
                return Usage("--dump takes SECONDS=FILE.json");
            dumps.push_back({number, value.substr(eq + 1)});
        } else if (arg == "--server") {
            serverPath = value;
        } else if (arg == "--log") {
            logPath = value;
        } else {
            return Usage("unknown option " + arg);
        }
    }
    // Options may come in any order; these two are checked only after all of them are read.
    if (workdir.empty() || !haveSeed) return Usage("--workdir and --seed are required");

    std::vector<platform::virt::InputEvent> events;
    if (!scriptPath.empty()) {
        std::string text, error;
        if (!ReadWholeFile(scriptPath, text)) return Usage("cannot read the script " + scriptPath);
        if (!platform::virt::ParseScript(text, events, error)) return Usage(error);
    }
    std::vector<platform::PeerConnection> peer;
    if (!serverPath.empty()) {
        std::string text, error;
        if (!ReadWholeFile(serverPath, text)) return Usage("cannot read the server script " + serverPath);
        if (!platform::ParsePeerScript(text, peer, error)) return Usage(error);
    }
    // Output files are named relative to where the runner was started.
    char startFolder[4096];
    // The starting folder must be read before the chdir below, because relative output paths
    // resolve against it. Started in /tmp, a.png becomes /tmp/a.png; absolute paths stay as they
    // are.
    if (!getcwd(startFolder, sizeof startFolder)) return Usage("cannot read the current folder");
    auto outputPath = [&](const std::string& path) { return path.empty() || path[0] == '/' ? path : std::string(startFolder) + "/" + path; };
    // After chdir, relative paths the program opens resolve inside the working folder.
    if (chdir(workdir.c_str()) != 0) return Usage("cannot enter the working folder " + workdir);

    // Options go to the virtual platform first, then the input events, the peer script, the
    // snapshot times and the timed dump calls.
    platform::virt::Reset(options);
    for (const auto& event : events) platform::virt::Schedule(event);
    platform::virt::SetPeerScript(peer);
    for (const auto& snap : snaps) platform::virt::RequestSnapshot(snap.Time);
    std::vector<std::string> unwritten;
    for (const auto& dump : dumps) {
        const std::string path = outputPath(dump.File);
        // The call runs inside RunMainWindow, while unwritten is still alive; it keeps the path by
        // value and records the file name as given if writing fails.
        platform::virt::RequestTimedCall(dump.Time, [path, file = dump.File, &unwritten] {
            if (!tools::WriteGameState(path)) unwritten.push_back(file);
        });
    }

    // Runs the program on the virtual platform; everything below reports on the run once this
    // returns.
    platform::RunMainWindow(shell::MainWindowHandlers());

    int status = 0;
    const auto& taken = platform::virt::Snapshots();
    for (size_t i = 0; i < snaps.size(); ++i) {
        // Snapshots are matched to snaps by position; one that was not taken, or a page of width
        // 0, means nothing was presented by that time.
        if (!taken[i].Taken || taken[i].Page.Width == 0) {
            std::cerr << "vorquill-headless: nothing was presented by " << snaps[i].Time << " s for " << snaps[i].File << "\n";
            status = 1;
        } else if (!tools::WritePng(outputPath(snaps[i].File), taken[i].Page)) {
            std::cerr << "vorquill-headless: cannot write " << snaps[i].File << "\n";
            status = 1;
        }
    }
    const std::vector<bool> dumped = platform::virt::TimedCallsDone();
    for (size_t i = 0; i < dumps.size(); ++i) {
        // Dumps pair with TimedCallsDone by position; a call that never ran means the run ended
        // first.
        if (!dumped[i]) {
            std::cerr << "vorquill-headless: the run ended before " << dumps[i].Time << " s for " << dumps[i].File << "\n";
            status = 1;
        }
    }
    // These are dumps that ran but whose file could not be written.
    for (const auto& file : unwritten) {
        std::cerr << "vorquill-headless: cannot write " << file << "\n";
        status = 1;
    }
    if (!logPath.empty()) {
        std::ofstream log(outputPath(logPath));
        // The log is written only after the run, one entry per line.
        for (const auto& line : platform::virt::Log()) log << line << "\n";
        if (!log) {
            std::cerr << "vorquill-headless: cannot write the log " << logPath << "\n";
            status = 1;
        }
    }
    const std::string& reason = platform::virt::EndReason();
    char when[32];
    std::snprintf(when, sizeof when, "%.3f", platform::virt::Now());
    // An end at --until is reported apart from any other end reason; both print the virtual time
    // to three decimals.
    if (reason == "until")
        std::cout << "ended at --until (" << when << " s)\n";
    else
        std::cout << "the program ended (" << reason << ") at " << when << " s\n";
    // Status is 0 only if every snapshot, every dump and any requested log was written.
    return status;
}
