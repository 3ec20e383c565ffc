/*
 * Answers questions about an event log by scanning its lines in order, anew on each call. Every
 * query first passes each line through EventMatching, which compares the prefix with the text
 * after the first blank, and then reads the time with std::stod or splits the line with
 * ParseLogLine. The reader holds only a reference to the lines, so each call sees them as they
 * stand at that moment.
 */
#include "tests/test_support/event_log.h"

#include "platform/virtual/virtual_platform.h"

namespace testing_support {

namespace {
// EffectNames cuts these two from each effect event, so "sound vqdat\sfx\eat.dat" gives "eat".
const std::string EffectPrefix = "sound vqdat\\sfx\\";
const std::string EffectSuffix = ".dat";

// The time at the start of a line.
double TimeOfLine(const std::string& line) { return std::stod(line); }
}  // namespace

// A line with no blank has no time: it gives time 0 and the whole line as its event.
LogLine ParseLogLine(const std::string& line) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos) return {0, line};
    return {TimeOfLine(line), line.substr(blank + 1)};
}

EventLog::EventLog() : lines_(platform::virt::Log()) {}

EventLog::EventLog(const std::vector<std::string>& lines) : lines_(lines) {}

// An empty prefix matches every line that has a blank; a line without one never matches.
size_t EventLog::EventMatching(const std::string& line, const std::string& prefix) {
    const size_t blank = line.find(' ');
    if (blank == std::string::npos || line.compare(blank + 1, prefix.size(), prefix) != 0) return std::string::npos;
    return blank + 1;
}

std::vector<LogLine> EventLog::Lines(const std::string& prefix) const {
    std::vector<LogLine> found;
    for (const std::string& line : lines_)
        if (EventMatching(line, prefix) != std::string::npos) found.push_back(ParseLogLine(line));
    return found;
}

std::vector<std::string> EventLog::Events(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : lines_)
        if (const size_t at = EventMatching(line, prefix); at != std::string::npos) found.push_back(line.substr(at));
    return found;
}

std::vector<double> EventLog::Times(const std::string& prefix) const {
    std::vector<double> found;
    for (const std::string& line : lines_)
        if (EventMatching(line, prefix) != std::string::npos) found.push_back(TimeOfLine(line));
    return found;
}

double EventLog::FirstTime(const std::string& prefix) const {
    for (const std::string& line : lines_)
        if (EventMatching(line, prefix) != std::string::npos) return TimeOfLine(line);
    return -1;
}

// The length check turns the prefix match into an exact one, so "present 7" does not match
// "present 70".
double EventLog::TimeOfExactly(const std::string& event) const {
    for (const std::string& line : lines_)
        if (const size_t at = EventMatching(line, event); at != std::string::npos && line.size() - at == event.size())
            return TimeOfLine(line);
    return -1;
}

// Takes the first match in log order whose time is t or later.
std::optional<LogLine> EventLog::FirstFrom(double t, const std::string& prefix) const {
    for (const std::string& line : lines_)
        if (EventMatching(line, prefix) != std::string::npos && TimeOfLine(line) >= t) return ParseLogLine(line);
    return std::nullopt;
}

std::vector<std::string> EventLog::Sounds() const { return Events("sound "); }

std::vector<std::string> EventLog::EffectNames() const {
    std::vector<std::string> names;
    for (const std::string& event : Events(EffectPrefix))
        names.push_back(event.substr(EffectPrefix.size(), event.size() - EffectPrefix.size() - EffectSuffix.size()));
    return names;
}

}  // namespace testing_support
