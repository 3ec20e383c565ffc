// Files that the sound reads once: an effect's samples and a track's events are
// read and checked at the first use of their file and kept for the rest of the
// run, so that playing them again reads nothing from disk. A file replaced on
// disk during a run keeps what was read first.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace platform {

// The name a file is kept under: the program path's components, in lower case,
// joined by "\" ("vqdat\sfx\countA.dat" and "VQDAT/sfx/counta.dat" are one file).
// Two files on disk whose names differ only in case are one kept file: the
// first one read.
std::string KeptFileName(const std::string& path);

// What each file made at its first use, by the files' kept names.
template <typename Kept>
class ReadOnceFiles {
public:
    // Not copied: last_ points into this one's own map. A move takes the map's
    // elements along, where last_ still finds them.
    ReadOnceFiles() = default;
    ReadOnceFiles(const ReadOnceFiles&) = delete;
    ReadOnceFiles& operator=(const ReadOnceFiles&) = delete;
    ReadOnceFiles(ReadOnceFiles&&) = default;
    ReadOnceFiles& operator=(ReadOnceFiles&&) = default;

    // What make (the file's bytes -> Kept) made of the file at its first use;
    // a later use of the same file reads nothing. A read or a make that fails
    // raises its error at that use and keeps nothing, so the next use tries again.
    template <typename Make>
    Kept& Get(const std::string& path, Make&& make) {
        if (last_ && path == lastPath_) return *last_;  // the same file again: a burst of one sound
        std::string name = KeptFileName(path);
        auto it = files_.find(name);
        if (it == files_.end()) {
            Kept made = make(ReadWholeFile(path));
            it = files_.emplace(std::move(name), std::move(made)).first;
        }
        last_ = &it->second;  // the map's elements stay where they are as it grows
        lastPath_ = path;
        return *last_;
    }

    // Every file kept, as Kept&, for a platform that must free what it holds.
    template <typename Visit>
    void ForEach(Visit&& visit) {
        for (auto& [name, kept] : files_) visit(kept);
    }

    void Clear() {
        files_.clear();
        last_ = nullptr;
        lastPath_.clear();
    }

private:
    std::unordered_map<std::string, Kept> files_;
    Kept* last_ = nullptr;  // the file used last, by the path it was named by
    std::string lastPath_;
};

}  // namespace platform
