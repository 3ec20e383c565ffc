// What the loopback score server answers: the version check, score
// submissions and the four world tables, over plain HTTP/1.1 with the markers
// the game looks for. Scores live in memory for the server's life.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace scoreserver {

struct ServiceSettings {
    std::string Version = "v2.6.2";             // the current version, as the game writes it
    std::map<std::string, std::string> Passwords;  // names that need a password
    // Names whose submissions are answered with a body of their own (a marker
    // such as "[WRONG_VERSION]", or anything else) and are not recorded.
    std::map<std::string, std::string> Answers;
};

class ScoreService {
public:
    explicit ScoreService(ServiceSettings settings) : settings_(std::move(settings)) {}

    // A score as if it had been submitted (for trying the tables by hand).
    void AddScore(const std::string& name, const std::string& score);
    // The whole HTTP reply to one request.
    std::string Answer(const std::string& request);
    // The body alone: "[Version:v2.6.2]", "[SCORES_RECEIVED]", "[SCORES]<...>", ...
    std::string AnswerBody(const std::string& request);

private:
    struct Entry {
        std::string Name;
        std::string Score;  // decimal digits
        double Value = 0;
    };
    std::string Submit(const std::map<std::string, std::string>& query);
    std::string Table(const std::string& key) const;

    ServiceSettings settings_;
    std::vector<Entry> entries_;  // in the order they came
};

// "%41b" -> "Ab": every %HH is the byte it names; anything else stays.
std::string PercentDecoded(const std::string& text);

}  // namespace scoreserver
