// Binary files under the working folder. Paths are written with "\" between
// folder names and matched without regard to case; only this layer turns them
// into file-system paths.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file-system path (relative to the working folder) that a program path
// names: each component matches an existing entry without regard to case, or
// keeps its own spelling when there is none.
std::string MapPath(const std::string& programPath);

// Calls visit with each component of a program path, split at "\" and "/",
// leaving out the empty ones and ".".
template <typename Visit>
void ForEachPathComponent(std::string_view programPath, Visit&& visit) {
    size_t start = 0;
    while (start <= programPath.size()) {
        size_t end = programPath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = programPath.size();
        const std::string_view part = programPath.substr(start, end - start);
        if (!part.empty() && part != ".") visit(part);
        start = end + 1;
    }
}

bool FileExists(const std::string& path);

// Opens a file for binary reading and writing, creating it empty when it is
// missing. Errors are raised as run-time errors (76 path not found,
// 70 permission denied, 75 path/file access error).
int32_t OpenBinaryFile(const std::string& path);
void CloseBinaryFile(int32_t handle);
int64_t BinaryFileLength(int32_t handle);
// Reads count bytes at offset; bytes past the end of the file read as 0.
void ReadBinaryFile(int32_t handle, int64_t offset, void* buffer, size_t count);

// A whole file's bytes (53 when it is missing).
std::vector<uint8_t> ReadWholeFile(const std::string& path);
// How many times ReadWholeFile has read a file since the program started, for
// tests that count the reads.
int64_t WholeFileReads();

// Writes bytes over the start of a file, as writing them at offset 0 of the
// open file would: the old file's bytes beyond them stay, and a missing file is
// made. The new file is made as a temporary file in the same folder, which is
// renamed over the old one, so that the program ending at any moment leaves
// the old file or the new one. The old bytes go across in pieces of a fixed
// size, so memory stays bounded whatever the file's size, and the new file
// keeps the old one's permissions. Where the folder lets no file be made for
// lack of permission, the bytes are written into the old file in place.
void OverwriteFileStart(const std::string& path, const std::vector<uint8_t>& bytes);

// Deletes a file (53 when it is missing).
void DeleteFile(const std::string& path);

// A hook that the virtual platform sets to log file writes and deletions.
using FileEventHook = void (*)(const std::string& what, const std::string& path, int64_t bytes);
void SetFileEventHook(FileEventHook hook);

}  // namespace platform
