/*
 * Reads a source file into numbered lines with comments and trailing blanks removed, splits each
 * line into words, and turns words into numbers; every problem throws SourceError naming the file
 * and line.
 */
#include "tools/assetgen/text_source.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace assetgen {

std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

std::vector<SourceLine> ReadSourceLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw SourceError(path + ": cannot open");
    std::vector<SourceLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Dropping a trailing carriage return makes files with CRLF endings read the same.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // A comment is a "#" at the start of a line or after a blank, so that
        // "#" inside a word (a sharp, a pixel) stays.
        std::string::size_type hash = std::string::npos;
        for (std::string::size_type i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                hash = i;
                break;
            }
        }
        // "sprite 3 # head" keeps "sprite 3", while "C#4" stays whole.
        std::string text = hash == std::string::npos ? raw : raw.substr(0, hash);
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
        // Lines left empty are kept with no words, and Number counts every physical line from 1.
        lines.push_back(SourceLine{number, text, SplitWords(text)});
    }
    return lines;
}

void Fail(const std::string& path, int line, const std::string& message) {
    throw SourceError(path + ":" + std::to_string(line) + ": " + message);
}

double ParseNumber(const std::string& path, int line, const std::string& word) {
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // strtod must use up the whole word, so "1.5x" and an empty word both fail.
    if (word.empty() || *end != '\0') Fail(path, line, "not a number: " + word);
    return v;
}

int ParseInteger(const std::string& path, int line, const std::string& word) {
    char* end = nullptr;
    long v = std::strtol(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0') Fail(path, line, "not a whole number: " + word);
    return static_cast<int>(v);
}

}  // namespace assetgen
