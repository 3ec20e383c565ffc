// vorquill-scoreserver: a small score server on 127.0.0.1 for trying the
// online screens by hand and for the real-window test. It is a test aid, not
// part of the game. See docs/score-server.md.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/peer_script.h"
#include "platform/tcp_client.h"
#include "tools/scoreserver/loopback_socket.h"
#include "tools/scoreserver/score_service.h"

namespace {

using scoreserver::Connection;

// Prints the problem and usage to stderr; main returns the status 2 as it is.
int Usage(const std::string& problem) {
    std::cerr << "vorquill-scoreserver: " << problem << "\n"
              << "usage: vorquill-scoreserver [--port N] [--version vX.Y.Z] [--password NAME=PASSWORD]...\n"
                 "                            [--answer NAME=TEXT]... [--score NAME=SCORE]... [--script FILE]\n";
    return 2;
}

// endl flushes, so each note reaches stdout at once.
void Note(const std::string& what, const std::string& text) {
    std::cout << what << " " << platform::TextForLog(text) << std::endl;
}

// One connection as the script's entry says: how it opens, then its steps
// timed from the request's arrival; afterwards it is held until the game
// closes it.
void Play(Connection& connection, const platform::PeerConnection& entry) {
    using platform::PeerConnection;
    using platform::PeerStep;
    // Refuse resets without reading; Never keeps the connection open unanswered until the game
    // closes it.
    if (entry.How == PeerConnection::Refuse) {
        connection.Reset();
        return;
    }
    if (entry.How == PeerConnection::Never) {
        connection.WaitForPeerClose(-1);
        return;
    }
    // AcceptMs delays reading the request; the connection has already been accepted.
    std::this_thread::sleep_for(std::chrono::milliseconds(entry.AcceptMs));
    std::string request;
    if (!connection.ReadRequest(request, -1)) return;
    Note("request", request);
    // Each step's AtMs counts from here: with steps at 0 and 500, the first goes at once and the
    // second half a second after the request arrived.
    const auto arrived = std::chrono::steady_clock::now();
    for (const PeerStep& step : entry.Steps) {
        const auto due = arrived + std::chrono::milliseconds(step.AtMs);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
        // Waiting for a step also watches for the game closing; if it closes first, the remaining
        // steps are skipped. A step already due is sent without waiting.
        if (left.count() > 0 && connection.WaitForPeerClose(static_cast<int>(left.count()))) return;
        if (step.What != PeerStep::Block) {
            connection.Reset();  // a real peer cannot choose the error's number: it drops the connection
            return;
        }
        if (!connection.Send(step.Text)) return;
    }
    // After the last step the connection stays open until the game closes it.
    connection.WaitForPeerClose(-1);
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    text = bytes.str();
    // The file stream's state after reading, so a file that cannot be opened gives false.
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    scoreserver::ServiceSettings settings;
    std::vector<std::pair<std::string, std::string>> scores;
    std::vector<platform::PeerConnection> script;
    bool scripted = false;
    // Every option takes exactly one value, so arguments are read in pairs; an option as the last
    // argument is an error.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage("missing value after " + arg);
        const std::string value = argv[++i];
        const size_t eq = value.find('=');
        if (arg == "--port") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            // strtol must use the whole value, so "80x" and "" are refused; 0 asks for any free
            // port.
            if (value.empty() || *end || n < 0 || n > 65535) return Usage("--port takes 0 to 65535");
            port = static_cast<int>(n);
        } else if (arg == "--version") {
            settings.Version = value;
        } else if (arg == "--password" && eq != std::string::npos) {
            settings.Passwords[value.substr(0, eq)] = value.substr(eq + 1);
        } else if (arg == "--answer" && eq != std::string::npos) {
            settings.Answers[value.substr(0, eq)] = value.substr(eq + 1);
        } else if (arg == "--score" && eq != std::string::npos) {
            scores.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else if (arg == "--script") {
            std::string text, error;
            if (!ReadFile(value, text)) return Usage("cannot read the script " + value);
            if (!platform::ParsePeerScript(text, script, error)) return Usage(error);
            scripted = true;
        } else {
            return Usage("cannot read " + arg + " " + value);
        }
    }

    scoreserver::ScoreService service(settings);
    // Seeded scores go through AddScore, so they show in the tables like submitted ones but skip
    // the submission checks.
    for (const auto& [name, score] : scores) service.AddScore(name, score);
    scoreserver::Listener listener;
    if (!listener.Open(port)) return Usage("cannot listen on 127.0.0.1:" + std::to_string(port));
    std::cout << "listening on 127.0.0.1:" << listener.Port() << std::endl;

    // served counts accepted connections, so the n-th connection plays the n-th script entry. The
    // loop has no exit.
    for (size_t served = 0;; ++served) {
        const int fd = listener.Accept(-1);
        // A failed accept is simply retried.
        if (fd < 0) continue;
        Connection connection(fd);
        if (scripted) {
            if (served < script.size())
                Play(connection, script[served]);
            else
                connection.Reset();  // beyond the script
            continue;
        }
        std::string request;
        // Unscripted, each connection serves one request within 15 seconds and is closed when
        // connection leaves scope, as the reply's Connection: close header says.
        if (!connection.ReadRequest(request, 15000)) continue;
        Note("request", request);
        const std::string answer = service.Answer(request);
        Note("answer", answer);
        // A failed send is ignored; the next connection is served either way.
        connection.Send(answer);
    }
}
