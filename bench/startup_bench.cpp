// The real game from the outside: how long from starting the process to its
// first present, and how much memory the whole process holds at its peak.
// Needs a display (run it under xvfb-run); each run starts build/vorquill in a
// fresh folder of its own with the game's trace on, times the trace's first
// "present" line, lets the game play on into the intro with its music, ends
// it and reads the process's peak resident size.
//
// first_present_ms is from the fork to the first present; own_ms leaves out
// the one second that the game waits before it shows "Loading...".
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double DesignWaitMs = 1000;      // the wait before the first screen
constexpr double PlaySeconds = 6;          // long enough for the intro's music to start

struct Outcome {
    double FirstPresentMs = -1;
    double PeakMegabytes = 0;
};

fs::path GameFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// Runs the game once in its own folder; false with a reason on failure.
bool RunGame(Outcome& outcome, std::string& failure) {
    const fs::path game = GameFolder() / "vorquill";
    const fs::path work = fs::temp_directory_path() / ("vorquill-startup-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(GameFolder() / "vqdat", work / "vqdat", fs::copy_options::recursive);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        failure = "no pipe";
        return false;
    }
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], 2);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (chdir(work.c_str()) != 0) _exit(127);
        setenv("VORQUILL_TRACE", "1", 1);
        setenv("XDG_RUNTIME_DIR", work.c_str(), 1);  // its own single-copy lock
        execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    FILE* trace = fdopen(pipeFds[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, trace)) {
        if (std::string(line).ends_with(" present 1\n")) {
            outcome.FirstPresentMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    if (outcome.FirstPresentMs >= 0) {
        // Play on, reading the trace so that the game never blocks on it.
        const int flags = fcntl(pipeFds[0], F_GETFL);
        fcntl(pipeFds[0], F_SETFL, flags | O_NONBLOCK);
        while (Clock::now() - start < std::chrono::duration<double>(PlaySeconds)) {
            while (read(pipeFds[0], line, sizeof line) > 0) {
            }
            usleep(20000);
        }
    } else {
        failure = "the game presented nothing (is a display available?)";
    }
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::fclose(trace);
    fs::remove_all(work);
    outcome.PeakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return outcome.FirstPresentMs >= 0;
}

void GameStartUp(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run it under xvfb-run");
        return;
    }
    double presentSum = 0, peak = 0;
    for (auto _ : state) {
        Outcome outcome;
        std::string failure;
        if (!RunGame(outcome, failure)) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.SetIterationTime(outcome.FirstPresentMs / 1000.0);
        presentSum += outcome.FirstPresentMs;
        peak = std::max(peak, outcome.PeakMegabytes);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["first_present_ms"] = presentSum / runs;
    state.counters["own_ms"] = presentSum / runs - DesignWaitMs;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(GameStartUp)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
