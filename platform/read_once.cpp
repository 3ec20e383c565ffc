/*
 * Each path component, with only A to Z lower-cased, joined by "\"; empty and "." components drop
 * out, so "A//./B" gives "a\b".
 */
#include "platform/read_once.h"

namespace platform {

std::string KeptFileName(const std::string& path) {
    std::string name;
    name.reserve(path.size());
    ForEachPathComponent(path, [&](std::string_view part) {
        if (!name.empty()) name += '\\';
        const size_t from = name.size();
        name += part;
        for (size_t i = from; i < name.size(); ++i)
            if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] - 'A' + 'a');
    });
    return name;
}

}  // namespace platform
