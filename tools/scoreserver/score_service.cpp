/*
 * Answers the score server's HTTP requests with bodies made of square-bracket markers. AnswerBody
 * checks the request line, serves the version check, then for the scores page checks the
 * User-Agent version, decodes the query and passes it either to Table, which builds one of four
 * ten-row tables from entries_, or to Submit, which validates a submission and records it through
 * AddScore. Answer wraps every body in the same 200 reply, so errors show only in the body.
 * Entries are only appended, in arrival order.
 */
#include "tools/scoreserver/score_service.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace scoreserver {
namespace {

constexpr int TableRows = 10;

// -1 marks a character that is not a hexadecimal digit.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool AllDigits(const std::string& text) {
    // An empty string does not count as digits.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The version the game names in its User-Agent header, written as the game
// writes its own ("v2.6.2"; the revision only when it is 1 or more).
std::string GameVersion(const std::string& request) {
    // The leading CRLF means only a header line can match, never the request line.
    const std::string agent = "\r\nUser-Agent: VORQUILL/";
    const size_t at = request.find(agent);
    if (at == std::string::npos) return "";
    // Searching from at + 2 skips the CRLF that opens this header and finds the one that ends it.
    const std::string numbers = request.substr(at + agent.size(), request.find("\r\n", at + 2) - at - agent.size());
    std::vector<std::string> parts;
    std::stringstream split(numbers);
    for (std::string part; std::getline(split, part, '.');) parts.push_back(part);
    if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), AllDigits)) return "";
    std::string version = "v" + parts[0] + "." + parts[1];
    // A zero revision is left out: "2.6.0" gives "v2.6", while "2.6.2" gives "v2.6.2".
    if (std::atol(parts[2].c_str()) >= 1) version += "." + parts[2];
    return version;
}

// Rows cannot hold the characters that frame them.
std::string RowName(const std::string& name) {
    std::string kept;
    // Drops bytes below 32, DEL and the four frame characters; bytes of 128 and up pass, hence the
    // unsigned char.
    for (unsigned char c : name)
        if (c >= 32 && c != ':' && c != '|' && c != '<' && c != '>' && c != 127) kept += static_cast<char>(c);
    return kept;
}

std::string WholeNumber(double value) {
    char text[64];
    // %.0f rounds to the nearest whole number and prints no decimal point.
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

}  // namespace

std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two hex digits after '%', so a trailing "%4" or "%" is kept as written.
        if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out += static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

void ScoreService::AddScore(const std::string& name, const std::string& score) {
    // Score keeps the submitted text; Value is that text parsed as a double, used for sorting and
    // totals.
    entries_.push_back({RowName(name), score, std::strtod(score.c_str(), nullptr)});
}

std::string ScoreService::Answer(const std::string& request) {
    const std::string body = AnswerBody(request);
    // Always 200, even for error markers; Content-Length counts the body's bytes.
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string ScoreService::AnswerBody(const std::string& request) {
    const size_t lineEnd = request.find("\r\n");
    const std::string line = request.substr(0, lineEnd);
    // 4 and 9 are the lengths of "GET " and " HTTP/1.1": "GET /checkversion HTTP/1.1" gives the
    // target "/checkversion".
    if (!line.starts_with("GET ") || !line.ends_with(" HTTP/1.1")) return "[BAD_REQUEST]";
    const std::string target = line.substr(4, line.size() - 4 - 9);
    if (target == "/checkversion") return "[Version:" + settings_.Version + "]";

    const std::string page = "/vorquill_highscores.php?";
    if (!target.starts_with(page)) return "[NOT_FOUND]";
    // The version check covers submissions and tables but not /checkversion.
    if (GameVersion(request) != settings_.Version) return "[WRONG_VERSION]";
    std::map<std::string, std::string> query;
    std::stringstream pairs(target.substr(page.size()));
    for (std::string pair; std::getline(pairs, pair, '&');) {
        if (pair.empty()) continue;  // the tables' query begins with "?&"
        const size_t eq = pair.find('=');
        // A repeated key keeps its last value and a pair without '=' gets an empty value; only
        // values are percent-decoded, keys stay as written.
        query[pair.substr(0, eq)] = eq == std::string::npos ? "" : PercentDecoded(pair.substr(eq + 1));
    }
    // Any query with a table key is a table request, whatever else it carries.
    if (query.count("table")) return Table(query["table"]);
    return Submit(query);
}

std::string ScoreService::Submit(const std::map<std::string, std::string>& query) {
    // All six keys must be present even if empty; i and t are not used further.
    for (const char* key : {"n", "s", "c", "i", "t", "p"})
        if (!query.count(key)) return "[MISSING_PARAMETER]";
    const std::string& name = query.at("n");
    const std::string& score = query.at("s");
    const std::string& check = query.at("c");
    if (name.empty()) return "[NAME_REQUIRED]";
    const auto answer = settings_.Answers.find(name);
    // Configured answers come before any score or check validation and are never recorded.
    if (answer != settings_.Answers.end()) return answer->second;
    if (!AllDigits(score)) return "[BAD_SCORE]";
    // The check: a position k in the score, then the digit standing there.
    const std::string position = check.empty() ? "" : check.substr(0, check.size() - 1);
    const long k = AllDigits(position) && position.size() < 9 ? std::atol(position.c_str()) : 0;
    if (k < 1 || static_cast<size_t>(k) > score.size() || score[k - 1] != check.back()) return "[BAD_CHECK]";
    const auto password = settings_.Passwords.find(name);
    if (password != settings_.Passwords.end()) {
        // Only names given a password look at p; it must be non-empty and equal.
        if (query.at("p").empty()) return "[USERNAME_REQUIRES_PASSWORD]";
        if (query.at("p") != password->second) return "[BAD_PASSWORD]";
    }
    AddScore(name, score);
    return "[SCORES_RECEIVED]";
}

std::string ScoreService::Table(const std::string& key) const {
    std::vector<Entry> rows;
    // Newest first; bestscores below is highest first, and stable_sort keeps arrival order among
    // equal values.
    if (key == "latestscores") {
        rows.assign(entries_.rbegin(), entries_.rend());
    } else if (key == "bestscores") {
        rows = entries_;
        std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) { return a.Value > b.Value; });
    } else if (key == "topplayers" || key == "besttotals") {
        // One row per player: the best score, or all scores added.
        for (const Entry& e : entries_) {
            // Players are matched by exact filtered name; a player's row keeps the place and name
            // of their first entry.
            auto row = std::find_if(rows.begin(), rows.end(), [&](const Entry& r) { return r.Name == e.Name; });
            if (row == rows.end()) {
                rows.push_back(e);
            } else if (key == "besttotals") {
                row->Value += e.Value;
            } else {
                row->Value = std::max(row->Value, e.Value);
            }
        }
        // The score text is rebuilt from the merged value, so "50" and "70" total "120"; the other
        // two tables show scores as submitted, leading zeros included.
        for (Entry& row : rows) row.Score = WholeNumber(row.Value);
        std::stable_sort(rows.begin(), rows.end(), [](const Entry& a, const Entry& b) { return a.Value > b.Value; });
    } else {
        return "[UNKNOWN_TABLE]";
    }
    // Always ten rows joined by '|', padded with ":0": one entry gives
    // "[SCORES]<ANN:500|:0|...|:0>".
    std::string block = "[SCORES]<";
    for (int i = 0; i < TableRows; ++i) {
        if (i > 0) block += "|";
        if (i < static_cast<int>(rows.size()))
            block += rows[i].Name + ":" + rows[i].Score;
        else
            block += ":0";  // an empty row: no name, no score
    }
    return block + ">";
}

}  // namespace scoreserver
