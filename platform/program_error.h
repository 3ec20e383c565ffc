// The program's one error mechanism and the platform's way of ending the program.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

// A run-time error with its classic number (5 invalid procedure call, 6 overflow,
// 7 out of memory, 9 subscript out of range, 52 bad file name or number,
// 53 file not found, 61 disk full, 70 permission denied, 75 path/file access
// error, 76 path not found). Only the start-up sequence's fatal-error handler
// catches it.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(int32_t number);
    int32_t Number() const { return number_; }

private:
    int32_t number_;
};

[[noreturn]] void RaiseError(int32_t number);

namespace err {
inline constexpr int32_t InvalidCall = 5;
inline constexpr int32_t Overflow = 6;
inline constexpr int32_t OutOfMemory = 7;
inline constexpr int32_t SubscriptOutOfRange = 9;
inline constexpr int32_t BadFileName = 52;
inline constexpr int32_t FileNotFound = 53;
inline constexpr int32_t DiskFull = 61;
inline constexpr int32_t PermissionDenied = 70;
inline constexpr int32_t PathFileAccess = 75;
inline constexpr int32_t PathNotFound = 76;
}  // namespace err

// Thrown by EndProgram: the process ends at once and no further event runs.
// Only the host's entry point (the game's main, the headless runner, a test's
// harness) catches it. Nothing in the program catches it.
class ProgramEnded {
public:
    ProgramEnded(std::string reason, int exitStatus) : reason_(std::move(reason)), exitStatus_(exitStatus) {}
    const std::string& Reason() const { return reason_; }
    int ExitStatus() const { return exitStatus_; }

private:
    std::string reason_;
    int exitStatus_;
};

}  // namespace platform
