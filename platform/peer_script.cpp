/*
 * Reads a peer script into PeerConnection entries. ParsePeerScript walks the lines, skips blank
 * and comment lines, and hands each to ReadLine, which starts a new connection or fills in the
 * last one; a flag per connection then checks that each has exactly one opening line and that
 * steps come only after it. The output gains the connections only once the whole text has been
 * read, each with its steps stable-sorted by time; on failure it stays as it was and error names
 * the line.
 */
#include "platform/peer_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

// Only a whole decimal word passes: an empty word, trailing characters such as "12x", an
// out-of-range strtoll or a value outside low..high gives false and leaves value unchanged.
bool ReadWhole(const std::string& word, int64_t low, int64_t high, int64_t& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) return false;
    value = v;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A lone trailing backslash, an unknown escape or \x without two hex digits makes the text
// unreadable.
bool Unescape(const std::string& text, std::string& bytes) {
    bytes.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case 'r': bytes += '\r'; break;
            case 'n': bytes += '\n'; break;
            case 't': bytes += '\t'; break;
            case '\\': bytes += '\\'; break;
            case 'x': {
                const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0) return false;
                // E.g. \x7F gives 7 * 16 + 15 = 127.
                bytes += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

constexpr int64_t MaxMs = 1'000'000'000;  // about 11.5 days

// The rest of a line after its first two words and the one blank after them:
// a block's text. False when there is none.
bool TextAfterTwoWords(const std::string& line, std::string& text) {
    size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        // Only spaces separate words here, and the text begins after exactly one blank, so "block
        // 10  hi" gives the text " hi".
        at = line.find_first_not_of(' ', at);
        if (at == std::string::npos) return false;
        at = line.find(' ', at);
        if (at == std::string::npos) return false;
    }
    text = line.substr(at + 1);
    return true;
}

// One line (without leading blanks) into the connections; false when it
// cannot be read. Whether an opening or a step stands in its place is the
// caller's test.
bool ReadLine(const std::string& line, std::vector<PeerConnection>& connections) {
    std::istringstream words(line);
    std::string verb, rest;
    words >> verb;
    // The next word as a whole number within low..high.
    const auto next = [&words](int64_t low, int64_t high, int64_t& value) {
        std::string word;
        return static_cast<bool>(words >> word) && ReadWhole(word, low, high, value);
    };
    if (verb == "connection") {
        // "connection" takes no further words.
        if (words >> rest) return false;
        connections.emplace_back();
        return true;
    }
    // Every other verb belongs to the last connection, so one before any "connection" line fails.
    if (connections.empty()) return false;
    PeerConnection& c = connections.back();
    int64_t n = 0, ms = 0;
    if (verb == "accept") {
        if (!next(0, MaxMs, ms)) return false;
        c.How = PeerConnection::Accept;
        c.AcceptMs = ms;
    } else if (verb == "refuse") {
        if (!next(INT16_MIN, INT16_MAX, n)) return false;
        c.How = PeerConnection::Refuse;
        c.RefuseNumber = static_cast<int16_t>(n);
    } else if (verb == "never") {
        c.How = PeerConnection::Never;
    } else {
        // A step's time comes first; what follows depends on its kind.
        PeerStep step;
        if (!next(0, MaxMs, ms)) return false;
        step.AtMs = ms;
        if (verb == "block") {
            std::string text;
            // The text comes from the raw line rather than the word stream, so blanks inside it
            // survive; an empty decoded text fails.
            if (!TextAfterTwoWords(line, text) || !Unescape(text, step.Text) || step.Text.empty()) return false;
            // Returns early: the rest of the line is text, so the leftover-word test below does
            // not apply.
            c.Steps.push_back(step);
            return true;
        }
        if (verb == "error") {
            if (!next(INT16_MIN, INT16_MAX, n)) return false;
            step.What = PeerStep::Error;
            step.Number = static_cast<int16_t>(n);
        } else if (verb == "reset") {
            step.What = PeerStep::Reset;
        } else {
            return false;
        }
        c.Steps.push_back(step);
    }
    // A leftover word makes the line unreadable, e.g. "reset 10 now".
    return !(words >> rest);
}

}  // namespace

bool ParsePeerScript(const std::string& text, std::vector<PeerConnection>& connections, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<PeerConnection> read;
    std::vector<bool> opened;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // a file with CR LF line ends
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        // The word stream skips leading blanks, so verb matches the word ReadLine reads.
        const bool opening = verb == "accept" || verb == "refuse" || verb == "never";
        const bool step = verb == "block" || verb == "error" || verb == "reset";
        bool ok = ReadLine(line.substr(first), read);
        if (ok && verb == "connection") opened.push_back(false);
        // The line fails when this connection already has an opening; the flag is set either way.
        if (ok && opening) ok = !opened.back(), opened.back() = true;
        // A step before its opening fails even though ReadLine already stored it in read, which
        // the failure discards.
        if (ok && step) ok = opened.back();
        if (!ok) {
            error = "server script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    for (size_t i = 0; i < read.size(); ++i) {
        // opened has one entry per connection, since each "connection" line that was read pushed
        // to both.
        if (!opened[i]) {
            error = "server script: connection " + std::to_string(i + 1) + " needs accept, refuse or never";
            return false;
        }
        // Steps at the same time keep their script order.
        std::stable_sort(read[i].Steps.begin(), read[i].Steps.end(),
                         [](const PeerStep& x, const PeerStep& y) { return x.AtMs < y.AtMs; });
    }
    // The output changes only here, after every check has passed.
    connections.insert(connections.end(), read.begin(), read.end());
    return true;
}

}  // namespace platform
