// Reading the generators' plain-text sources: lines with "#" comments (a "#"
// at the start of a line or after a blank),
// whitespace-separated words, and errors that name the file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

struct SourceLine {
    int Number = 0;                   // 1-based line number in the file
    std::string Text;                 // the line without its comment
    std::vector<std::string> Words;   // Text split at blanks and tabs
};

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The lines of a file, comments removed.
// Blank lines are kept (with no words) so that pixel-art blocks can end on them.
std::vector<SourceLine> ReadSourceLines(const std::string& path);

// Throws SourceError with "path:line: message".
[[noreturn]] void Fail(const std::string& path, int line, const std::string& message);

double ParseNumber(const std::string& path, int line, const std::string& word);
int ParseInteger(const std::string& path, int line, const std::string& word);

std::vector<std::string> SplitWords(const std::string& text);

}  // namespace assetgen
