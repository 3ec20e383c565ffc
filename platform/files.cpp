/*
 * Maps program paths onto the file system one component at a time, matching each name without
 * regard to case, and wraps POSIX calls so that their errno values are raised as the program's
 * error numbers. Open files live in a map from handles, counting up from 1, to descriptors.
 * OverwriteFileStart writes the new start and the old tail to a ".new" file and renames it over
 * the old one. It falls back to writing in place when the folder refuses the new file. Each write
 * and delete is reported to the event hook when one is set.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "platform/program_error.h"

namespace platform {
namespace {

struct OpenFile {
    int Fd = -1;
};

std::map<int32_t, OpenFile>& Files() {
    static std::map<int32_t, OpenFile> files;
    return files;
}

FileEventHook& Hook() {
    static FileEventHook hook = nullptr;
    return hook;
}

void Notify(const char* what, const std::string& path, int64_t bytes) {
    if (Hook()) Hook()(what, path, bytes);
}

bool SameIgnoringCase(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// The entry of folder that matches name without regard to case; an exact match wins.
std::string MatchEntry(const std::string& folder, const std::string& name) {
    std::string exact = folder.empty() ? name : folder + "/" + name;
    struct stat st;
    // lstat, not stat, so that an entry that is a dangling symbolic link still counts as the exact
    // match.
    if (lstat(exact.c_str(), &st) == 0) return name;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    // When the folder cannot be opened, the name is kept as given.
    if (!dir) return name;
    std::string found = name;
    while (dirent* entry = readdir(dir)) {
        // When several entries differ only in case, the first one in directory order wins.
        if (SameIgnoringCase(name, entry->d_name)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

[[noreturn]] void RaiseForErrno(int error) {
    // ENOENT and ENOTDIR become PathNotFound; permission and read-only errors become
    // PermissionDenied; a full disk or quota becomes DiskFull; any other errno becomes
    // PathFileAccess.
    switch (error) {
        case ENOENT:
        case ENOTDIR: RaiseError(err::PathNotFound);
        case EACCES:
        case EPERM:
        case EROFS: RaiseError(err::PermissionDenied);
        case ENOSPC:
        case EDQUOT: RaiseError(err::DiskFull);
        case ENOMEM: RaiseError(err::OutOfMemory);
        default: RaiseError(err::PathFileAccess);
    }
}

// Writes count bytes at offset, however many calls it takes.
int WriteAll(int fd, const uint8_t* bytes, size_t count, int64_t offset) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = ::pwrite(fd, bytes + done, count - done, offset + static_cast<int64_t>(done));
        if (n < 0) {
            // A write interrupted by a signal is retried at the same offset.
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

OpenFile& Get(int32_t handle) {
    auto it = Files().find(handle);
    if (it == Files().end()) RaiseError(err::BadFileName);
    return it->second;
}

}  // namespace

std::string MapPath(const std::string& programPath) {
    std::string result;
    ForEachPathComponent(programPath, [&](std::string_view part) {
        // ".." is passed through without matching. Every other part is matched inside the folder
        // built so far, so "DATA/Sound.wav" may resolve to "data/sound.wav".
        const std::string matched = part == ".." ? std::string(part) : MatchEntry(result, std::string(part));
        result = result.empty() ? matched : result + "/" + matched;
    });
    // A path with no components maps to the current folder.
    return result.empty() ? "." : result;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(MapPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int32_t OpenBinaryFile(const std::string& path) {
    if (path.empty()) RaiseError(err::BadFileName);
    const std::string real = MapPath(path);
    // O_CREAT means opening a missing file creates it empty, with mode 0644 before the umask.
    int fd = ::open(real.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) RaiseForErrno(errno);
    // Handles are never reused: the counter starts at 0, so the first handle is 1.
    static int32_t nextHandle = 0;
    Files()[++nextHandle] = OpenFile{fd};
    return nextHandle;
}

void CloseBinaryFile(int32_t handle) {
    auto it = Files().find(handle);
    // Closing an unknown or already closed handle does nothing.
    if (it == Files().end()) return;
    ::close(it->second.Fd);
    Files().erase(it);
}

int64_t BinaryFileLength(int32_t handle) {
    struct stat st;
    if (fstat(Get(handle).Fd, &st) != 0) RaiseForErrno(errno);
    return st.st_size;
}

void ReadBinaryFile(int32_t handle, int64_t offset, void* buffer, size_t count) {
    OpenFile& file = Get(handle);
    // Get runs before this return, so an unknown handle raises even when the read is empty.
    if (count == 0) return;
    auto* out = static_cast<uint8_t*>(buffer);
    // The buffer is zeroed first, so bytes past the end of the file read as 0.
    std::memset(out, 0, count);
    size_t done = 0;
    while (done < count) {
        ssize_t n = ::pread(file.Fd, out + done, count - done, offset + static_cast<int64_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseForErrno(errno);
        }
        if (n == 0) break;  // past the end: the rest stays 0
        done += static_cast<size_t>(n);
    }
}

namespace {

int64_t wholeFileReads = 0;

}  // namespace

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
    ++wholeFileReads;
    // A missing path, or one that is not a regular file, raises FileNotFound before any open.
    if (!FileExists(path)) RaiseError(err::FileNotFound);
    // Read-only, so that files in a read-only data folder can still be played.
    const int fd = ::open(MapPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) RaiseForErrno(errno);
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            // errno is saved before close, which may change it.
            const int error = errno;
            ::close(fd);
            RaiseForErrno(error);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

// Counts every ReadWholeFile call, failed ones included, because the count rises before the
// checks.
int64_t WholeFileReads() { return wholeFileReads; }

namespace {

// Copies the bytes of from, from offset on to its end, to the same offsets of to.
int CopyTail(int from, int to, int64_t offset) {
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::pread(from, chunk, sizeof chunk, offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        if (const int error = WriteAll(to, chunk, static_cast<size_t>(n), offset)) return error;
        offset += n;
    }
}

// Syncs and closes fd; the first error, or 0.
int SyncAndClose(int fd) {
    // Both steps always run, and a sync error takes precedence over a close error.
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    const int closed = ::close(fd) == 0 ? 0 : errno;
    return synced != 0 ? synced : closed;
}

// The file's length once bytes are written over its start, in place.
int64_t OverwriteInPlace(const std::string& real, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) RaiseForErrno(errno);
    struct stat st;
    int error = fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0) error = WriteAll(fd, bytes.data(), bytes.size(), 0);
    if (error != 0) {
        ::close(fd);
        RaiseForErrno(error);
    }
    if (const int failed = SyncAndClose(fd)) RaiseForErrno(failed);
    // Writing in place never shortens the file: an old tail longer than bytes stays.
    return std::max<int64_t>(st.st_size, static_cast<int64_t>(bytes.size()));
}

}  // namespace

void OverwriteFileStart(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string real = MapPath(path);
    // The new content goes to a sibling file that is renamed over the real one at the end, so the
    // old file stays whole until the rename.
    const std::string temp = real + ".new";
    const int old = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    // A missing file is not an error; the new file then holds only bytes.
    if (old < 0 && errno != ENOENT) RaiseForErrno(errno);
    struct stat oldStat{};
    if (old >= 0 && fstat(old, &oldStat) != 0) {
        const int error = errno;
        ::close(old);
        RaiseForErrno(error);
    }
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        if (old >= 0) ::close(old);
        // Writing in place happens only when the old file exists and creating the new file is
        // refused for permission; any other error is raised.
        if (old >= 0 && (error == EACCES || error == EPERM)) {
            Notify("write", path, OverwriteInPlace(real, bytes));
            return;
        }
        RaiseForErrno(error);
    }
    int error = WriteAll(fd, bytes.data(), bytes.size(), 0);
    if (error == 0 && old >= 0) error = CopyTail(old, fd, static_cast<int64_t>(bytes.size()));
    // The new file takes the old one's permission bits, so the rename keeps them.
    if (error == 0 && old >= 0 && fchmod(fd, oldStat.st_mode & 07777) != 0) error = errno;
    if (old >= 0) ::close(old);
    if (error != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        RaiseForErrno(error);
    }
    struct stat written;
    error = fstat(fd, &written) == 0 ? 0 : errno;
    // An fstat error takes precedence, and SyncAndClose runs either way.
    if (const int failed = SyncAndClose(fd); error == 0) error = failed;
    if (error == 0 && ::rename(temp.c_str(), real.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        RaiseForErrno(error);
    }
    // The hook receives the new file's length as measured before the rename.
    Notify("write", path, written.st_size);
}

void DeleteFile(const std::string& path) {
    // Only regular files are deleted; anything else raises FileNotFound.
    if (!FileExists(path)) RaiseError(err::FileNotFound);
    if (::unlink(MapPath(path).c_str()) != 0) RaiseForErrno(errno);
    Notify("delete", path, 0);
}

// A null hook turns the reports off.
void SetFileEventHook(FileEventHook hook) { Hook() = hook; }

}  // namespace platform
