// Writes realistic seeds into a fuzz target's corpus, so that the fuzzer
// starts from replies of a real server's sizes and shapes rather than from a
// few bytes: for the version check, a reply in two blocks, replies split over
// many blocks, full 8 KiB blocks and a reply at the limits; for the world
// tables, a full table, a table of long names that fills a whole 8 KiB block,
// and tables of large totals. Each seed is read back as the target reads it
// and must give exactly what was written.
//   fuzz_seeds version_reply|score_table FOLDER
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/peer_script.h"
#include "platform/tcp_client.h"
#include "tests/fuzz/score_table_input.h"
#include "tests/fuzz/version_reply_input.h"

namespace {

using platform::PeerConnection;
using platform::PeerStep;

const std::string Headers = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";

PeerStep Block(int64_t atMs, std::string text) {
    PeerStep step;
    step.AtMs = atMs;
    step.Text = std::move(text);
    return step;
}

PeerConnection Accepting(int64_t acceptMs, std::vector<PeerStep> steps) {
    PeerConnection connection;
    connection.How = PeerConnection::Accept;
    connection.AcceptMs = acceptMs;
    connection.Steps = std::move(steps);
    return connection;
}

// text made exactly size bytes long with lines of filler before its last `keep` bytes.
std::string FilledTo(const std::string& text, size_t keep, size_t size) {
    if (text.size() > size) std::abort();
    std::string filler;
    while (filler.size() + text.size() < size) filler += "<!-- padding line of a server's page -->\r\n";
    filler.resize(size - text.size());
    return text.substr(0, text.size() - keep) + filler + text.substr(text.size() - keep);
}

std::vector<std::pair<std::string, PeerConnection>> VersionSeeds() {
    std::vector<std::pair<std::string, PeerConnection>> seeds;
    seeds.push_back({"headers-then-body", Accepting(120, {Block(0, Headers), Block(30, "[Version:v2.6.3]")})});
    seeds.push_back({"own-version", Accepting(40, {Block(15, Headers + "[Version:v2.6.2]")})});

    // A slow server: the status line, each header and the body in pieces of
    // their own, a few milliseconds apart; the marker itself split in two.
    std::vector<PeerStep> many;
    int64_t at = 0;
    for (const char* piece : {"HTTP/1.1 200 OK\r\n", "Date: Sat, 14 Dec 2024 13:19:55 GMT\r\n", "Server: Apache\r\n",
                              "Cache-Control: no-cache\r\n", "Pragma: no-cache\r\n", "Vary: Accept-Encoding\r\n",
                              "Content-Length: 16\r\n", "Keep-Alive: timeout=5, max=100\r\n", "Connection: Keep-Alive\r\n",
                              "Content-Type: text/plain; charset=UTF-8\r\n", "\r\n", "[Ver", "sion:v2.6.3]", "\r\n",
                              "[Version:v2.6.3]"}) {
        many.push_back(Block(at, piece));
        at += 7;
    }
    seeds.push_back({"many-blocks", Accepting(90, many)});

    // A page of 24 KiB in as many blocks as the target sends, the marker in the last.
    std::vector<PeerStep> most{Block(0, Headers)};
    while (most.size() < fuzz_input::MostSteps - 1)
        most.push_back(Block(static_cast<int64_t>(3 * most.size()), FilledTo("<p>", 0, 390)));
    most.push_back(Block(3 * static_cast<int64_t>(most.size()), "<p>[Version:v2.6.3]</p></body></html>"));
    seeds.push_back({"most-blocks", Accepting(20, most)});

    const std::string page = Headers + "<html><body>[Version:v2.6.3]</body></html>";
    seeds.push_back({"full-block", Accepting(60, {Block(0, FilledTo(page, 30, platform::SocketBlockSize))})});
    seeds.push_back({"two-full-blocks", Accepting(60, {Block(0, FilledTo(Headers, 0, platform::SocketBlockSize)),
                                                       Block(25, FilledTo(page, 30, platform::SocketBlockSize))})});
    // At the limits: connected at the last tick of the connect limit, the
    // reply at the last tick of the reply limit.
    seeds.push_back({"at-the-limits", Accepting(15000, {Block(15000, Headers + "[Version:v2.6.3]")})});
    seeds.push_back({"reset-after-headers", Accepting(30, {Block(0, Headers), [] {
                                                               PeerStep reset;
                                                               reset.What = PeerStep::Reset;
                                                               reset.AtMs = 40;
                                                               return reset;
                                                           }()})});
    return seeds;
}

// A table reply of ten rows, each "name:score", after the HTTP headers.
std::string TableReply(const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string reply = Headers + "[SCORES]<";
    for (size_t i = 0; i < rows.size(); ++i) reply += (i ? "|" : "") + rows[i].first + ":" + rows[i].second;
    return reply + ">";
}

struct TableSeed {
    std::string File, Name, Reply;
};

std::vector<TableSeed> TableSeeds() {
    std::vector<TableSeed> seeds;
    seeds.push_back({"full-table", "Pilot7",
                     TableReply({{"Ace", "98760"},
                                 {"Star Pilot", "45120"},
                                 {"NYRAX SOFTWARE", "30000"},
                                 {"Pilot7", "1550"},
                                 {"Coil Master", "1351"},
                                 {"Z", "980"},
                                 {"Guarded", "500"},
                                 {"Oldie", "52"},
                                 {"New Player", "32"},
                                 {"Last", "5"}})});
    // Totals of many games: past 32 bits, and one at the largest 32-bit number.
    seeds.push_back({"large-totals", "Veteran",
                     TableReply({{"Veteran", "98765432101"},
                                 {"Grinder", "4294967296"},
                                 {"Coiler", "2147483648"},
                                 {"Edge", "2147483647"},
                                 {"Half", "1073741824"},
                                 {"Sum Of Ten", "999999999"},
                                 {"Exp", "1E12"},
                                 {"Spaced", "1 5"},
                                 {"Minus", "-5"},
                                 {"Zero", "0"}})});
    // Server names are not held to fifteen characters: ten long ones fill a whole block.
    std::vector<std::pair<std::string, std::string>> rows;
    for (int row = 1; row <= 10; ++row)
        rows.push_back({"Player With A Name Far Longer Than The Game Allows " + std::string(700, 'A' + row), "1000"});
    rows[3].first = "Pilot7";
    seeds.push_back({"full-block", "Pilot7", FilledTo(TableReply(rows), 0, platform::SocketBlockSize)});
    return seeds;
}

bool SameConnection(const PeerConnection& a, const PeerConnection& b) {
    if (a.How != b.How || a.AcceptMs != b.AcceptMs || a.RefuseNumber != b.RefuseNumber) return false;
    if (a.Steps.size() != b.Steps.size()) return false;
    for (size_t i = 0; i < a.Steps.size(); ++i) {
        const PeerStep &x = a.Steps[i], &y = b.Steps[i];
        if (x.What != y.What || x.AtMs != y.AtMs || x.Text != y.Text || x.Number != y.Number) return false;
    }
    return true;
}

const uint8_t* Data(const std::string& bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

// Writes the seed when it reads back as written.
bool Keep(const std::string& folder, const std::string& file, const std::string& bytes, bool readsBack) {
    if (!readsBack) {
        std::fprintf(stderr, "fuzz_seeds: %s does not read back as written\n", file.c_str());
        return false;
    }
    std::ofstream out(folder + "/seed-" + file, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string target = argc == 3 ? argv[1] : "";
    if (target != "version_reply" && target != "score_table") {
        std::fprintf(stderr, "usage: fuzz_seeds version_reply|score_table FOLDER\n");
        return 2;
    }
    const std::string folder = argv[2];
    bool ok = true;
    if (target == "version_reply") {
        for (const auto& [file, connection] : VersionSeeds()) {
            const std::string bytes = fuzz_input::WriteVersionReplyInput(connection);
            const fuzz_input::VersionReplyInput read = fuzz_input::ReadVersionReplyInput(Data(bytes), bytes.size());
            ok = Keep(folder, file, bytes, SameConnection(read.Connection, connection) && read.StartTickCount == 0) && ok;
        }
    } else {
        for (const TableSeed& seed : TableSeeds()) {
            const std::string bytes = fuzz_input::WriteScoreTableInput(seed.Name, seed.Reply);
            const fuzz_input::ScoreTableInput read = fuzz_input::ReadScoreTableInput(Data(bytes), bytes.size());
            ok = Keep(folder, seed.File, bytes, read.PickRowScore && read.Name == seed.Name && read.Reply == seed.Reply) &&
                 ok;
        }
    }
    return ok ? 0 : 1;
}
