// Reading the virtual platform's event log, the one the headless runner
// writes: one line per event, the virtual time in seconds with three decimals,
// a blank, then the event ("3.040 present 7", "3.041 sound vqdat\sfx\eat.dat").
// Every question takes a prefix and looks only at the lines whose event starts
// with it ("" for every line).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// One line of the log: its time and its event (the line after the time).
struct LogLine {
    double Time = 0;
    std::string What;
};

// One line taken apart.
LogLine ParseLogLine(const std::string& line);

// The log of the virtual machine as it stands (or lines kept from an earlier
// run), read when asked: an EventLog is meant to be used at once, not kept
// while the machine runs on.
class EventLog {
public:
    EventLog();
    explicit EventLog(const std::vector<std::string>& lines);
    EventLog(std::vector<std::string>&&) = delete;  // the lines must outlive the reader

    // The matching lines with their times, their events alone, or their times alone.
    std::vector<LogLine> Lines(const std::string& prefix = "") const;
    std::vector<std::string> Events(const std::string& prefix = "") const;
    std::vector<double> Times(const std::string& prefix) const;

    // The time of the first matching line; -1 when there is none.
    double FirstTime(const std::string& prefix) const;
    // The time of the first line whose event is exactly event; -1 when there is none.
    double TimeOfExactly(const std::string& event) const;
    // The first matching line at time t or later.
    std::optional<LogLine> FirstFrom(double t, const std::string& prefix) const;

    // The sound effects started, as logged ("sound vqdat\sfx\eat.dat"), and by
    // their names alone ("eat": the effects of vqdat\sfx without ".dat").
    std::vector<std::string> Sounds() const;
    std::vector<std::string> EffectNames() const;

private:
    // The position of the event in line when it starts with prefix, else npos.
    static size_t EventMatching(const std::string& line, const std::string& prefix);

    const std::vector<std::string>& lines_;
};

}  // namespace testing_support
