// The virtual platform's scripted score server: the script's form, and the
// sockets' events on the virtual clock.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/peer_script.h"
#include "platform/tcp_client.h"
#include "platform/virtual/virtual_peer.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace platform;
using testing_support::EventLog;

// The peer script reads every line with its escapes and puts the steps in time order.
TEST(PeerScript, ReadsLinesWithEscapesStepsInTimeOrder) {
    std::vector<PeerConnection> read;
    std::string error;
    ASSERT_TRUE(ParsePeerScript("# the first\nconnection\naccept 120\nblock 50 a b\\r\\n\\t\\\\\\x00\\xfF#x\n"
                                "error 10 -3\nreset 50\n\n  connection\r\nrefuse 10061\nconnection\nnever\n",
                                read, error))
        << error;
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].How, PeerConnection::Accept);
    EXPECT_EQ(read[0].AcceptMs, 120);
    ASSERT_EQ(read[0].Steps.size(), 3u);
    EXPECT_EQ(read[0].Steps[0].What, PeerStep::Error);  // 10 ms comes first
    EXPECT_EQ(read[0].Steps[0].Number, -3);
    EXPECT_EQ(read[0].Steps[1].Text, std::string("a b\r\n\t\\\0\xff#x", 11));
    EXPECT_EQ(read[0].Steps[2].What, PeerStep::Reset);  // equal times keep their order
    EXPECT_EQ(read[1].How, PeerConnection::Refuse);
    EXPECT_EQ(read[1].RefuseNumber, 10061);
    EXPECT_EQ(read[2].How, PeerConnection::Never);

    for (const char* bad : {"accept 5", "connection\nblock 1 x", "connection\naccept 1\nrefuse 2",
                            "connection\naccept -1", "connection\naccept 1\nblock 1 \\q", "connection\naccept 1\nblock 1",
                            "connection\naccept 1\nblock 1 \\x4", "connection\nrefuse 40000", "connection",
                            "connection\nnever 5", "connection\naccept 1\nreset", "connection\naccept 1\nwave 3"}) {
        std::vector<PeerConnection> none;
        EXPECT_FALSE(ParsePeerScript(bad, none, error)) << bad;
    }
}

struct Seen {
    std::vector<std::string> Events;
    std::string LastBlock;
};
Seen seen;
void Arrival(int16_t socket, int32_t bytes) {
    GetData(socket, seen.LastBlock);
    seen.Events.push_back(std::string(SocketName(socket)) + " data " + std::to_string(bytes) + " " + seen.LastBlock);
}
void Error(int16_t socket, int16_t number) {
    seen.Events.push_back(std::string(SocketName(socket)) + " error " + std::to_string(number));
}

// Runs body as the window's activation, with the peer given by script.
void RunWithPeer(const std::string& script, void (*body)()) {
    testing_support::FreshMachine();
    std::vector<PeerConnection> peer;
    std::string error;
    ASSERT_TRUE(ParsePeerScript(script, peer, error)) << error;
    virt::SetPeerScript(peer);
    seen = {};
    WindowHandlers handlers;
    handlers.SocketDataArrival = &Arrival;
    handlers.SocketError = &Error;
    handlers.Activate = body;
    RunMainWindow(handlers);
}

void PumpUntilMs(uint32_t ms) {
    while (GetTickCount() < ms) ProcessMessages();
}

// The virtual peer connects after its delay, then delivers each block at its time after the request.
TEST(VirtualPeer, ConnectsThenDeliversBlocksOnTime) {
    RunWithPeer("connection\naccept 250\nblock 0 HTTP/1.1 200 OK\\r\\n\nblock 40 [Version:v2.6.2]\nblock 40 x\n", [] {
        SetRemoteHost(VersionSocket, "scores.example");
        SetRemotePort(VersionSocket, 80);
        ConnectSocket(VersionSocket);
        EXPECT_EQ(SocketState(VersionSocket), SocketConnecting);
        PumpUntilMs(249);
        EXPECT_EQ(SocketState(VersionSocket), SocketConnecting);
        PumpUntilMs(251);
        EXPECT_EQ(SocketState(VersionSocket), SocketConnected);
        EXPECT_TRUE(seen.Events.empty());
        PumpUntilMs(400);  // nothing comes before the request
        EXPECT_TRUE(seen.Events.empty());
        SendData(VersionSocket, "GET / HTTP/1.1\r\n\r\n");
        ProcessMessages();
        EXPECT_EQ(seen.Events, std::vector<std::string>{"VersionSocket data 17 HTTP/1.1 200 OK\r\n"});
        PumpUntilMs(439);
        EXPECT_EQ(seen.Events.size(), 1u);
        PumpUntilMs(441);
        // One event per message pass: the two blocks due at 40 ms come one after the other.
        EXPECT_EQ(seen.Events.size(), 3u);
        EXPECT_EQ(seen.LastBlock, "x");
        std::string outside = "kept";
        GetData(VersionSocket, outside);
        EXPECT_EQ(outside, "");  // outside the event there is no block
        CloseSocket(VersionSocket);
        EXPECT_EQ(SocketState(VersionSocket), SocketClosed);
    });
    EXPECT_EQ(EventLog().Events("connect"), std::vector<std::string>{"connect VersionSocket scores.example:80"});
    EXPECT_EQ(EventLog().Events("send"),
              std::vector<std::string>{"send VersionSocket GET / HTTP/1.1\\r\\n\\r\\n"});
    EXPECT_EQ(EventLog().Events("close"), std::vector<std::string>{"close VersionSocket"});
}

// The virtual peer refuses, never answers, fails beyond the script, resets, and goes quiet when closed.
TEST(VirtualPeer, RefusesStallsFailsResetsAndClosesQuietly) {
    RunWithPeer("connection\nrefuse 10061\nconnection\nnever\nconnection\naccept 0\nblock 5 a\nreset 10\nblock 20 b\n"
                "connection\naccept 0\nerror 0 0\nblock 5 late\n",
                [] {
                    ConnectSocket(Socket);  // refused: the error at the next pass
                    EXPECT_TRUE(seen.Events.empty());
                    ProcessMessages();
                    EXPECT_EQ(seen.Events, std::vector<std::string>{"Socket error 10061"});
                    EXPECT_EQ(SocketState(Socket), SocketFailed);
                    CloseSocket(Socket);

                    seen = {};
                    ConnectSocket(Socket);  // never: no connection and no error
                    PumpUntilMs(60'000);
                    EXPECT_TRUE(seen.Events.empty());
                    EXPECT_EQ(SocketState(Socket), SocketConnecting);
                    CloseSocket(Socket);

                    ConnectSocket(Socket);  // a block, then the peer drops the connection
                    ProcessMessages();
                    SendData(Socket, "R");
                    PumpUntilMs(GetTickCount() + 30);
                    EXPECT_EQ(seen.Events, (std::vector<std::string>{"Socket data 1 a", "Socket error 10054"}));
                    EXPECT_EQ(SocketState(Socket), SocketFailed);
                    CloseSocket(Socket);

                    seen = {};
                    ConnectSocket(Socket);  // closed before its block: nothing comes
                    ProcessMessages();
                    SendData(Socket, "R");
                    ProcessMessages();
                    EXPECT_EQ(seen.Events, std::vector<std::string>{"Socket error 0"});
                    CloseSocket(Socket);
                    PumpUntilMs(GetTickCount() + 50);
                    EXPECT_EQ(seen.Events.size(), 1u);

                    ConnectSocket(VersionSocket);  // beyond the script: the host is not found
                    ProcessMessages();
                    EXPECT_EQ(seen.Events.back(), "VersionSocket error 11001");
                    CloseSocket(VersionSocket);
                });
}

// Without a script every connection fails as a host that is not found.
TEST(VirtualPeer, WithoutAScriptEveryHostIsNotFound) {
    testing_support::FreshMachine();
    seen = {};
    WindowHandlers handlers;
    handlers.SocketError = &Error;
    handlers.Activate = [] {
        ConnectSocket(Socket);
        ProcessMessages();
        CloseSocket(Socket);
    };
    RunMainWindow(handlers);
    EXPECT_EQ(seen.Events, std::vector<std::string>{"Socket error 11001"});
}

}  // namespace
