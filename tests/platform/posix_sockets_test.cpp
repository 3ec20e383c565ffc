// The real sockets against the loopback score server's connections: refused,
// a host name looked up, a peer that takes the request and never answers, a
// reset in the middle, a reply in many small blocks and a 10 MB reply. The
// sockets are polled here as the window's message processing polls them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/sdl/posix_sockets.h"
#include "platform/tcp_client.h"
#include "tools/scoreserver/loopback_socket.h"

namespace {

using namespace platform;

// What the handlers saw: every event, and the bytes of every block in order.
struct Seen {
    std::vector<std::string> Events;
    std::string AllBytes;
    std::string Reply;  // as the game keeps it: the last block alone
    size_t Blocks = 0;
    size_t LargestBlock = 0;
    bool ReplyHeldMoreThanOneBlock = false;
};
Seen seen;

void Arrival(int16_t socket, int32_t bytesTotal) {
    GetData(socket, seen.Reply);
    if (static_cast<size_t>(bytesTotal) != seen.Reply.size()) seen.ReplyHeldMoreThanOneBlock = true;
    seen.AllBytes += seen.Reply;
    ++seen.Blocks;
    seen.LargestBlock = std::max(seen.LargestBlock, seen.Reply.size());
    if (seen.Blocks == 1) seen.Events.push_back("data");
}
void Error(int16_t, int16_t number) { seen.Events.push_back("error " + std::to_string(number)); }

WindowHandlers Handlers() {
    WindowHandlers handlers;
    handlers.SocketDataArrival = &Arrival;
    handlers.SocketError = &Error;
    return handlers;
}

// Polls until done holds; a test failure after a minute (a safety net, not a measure).
template <typename Done>
bool PollUntil(Done done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        posix::PollSockets(Handlers());
        std::this_thread::yield();
    }
    return true;
}

// Each test starts from closed sockets and the seam pointing at a listener.
class RealSockets : public ::testing::Test {
protected:
    void SetUp() override {
        seen = {};
        ASSERT_TRUE(listener_.Open(0));
        setenv("VORQUILL_TEST_LOOPBACK_PORT", std::to_string(listener_.Port()).c_str(), 1);
        SetRemoteHost(Socket, "scores.vorquill.example");
        SetRemotePort(Socket, 80);
    }
    void TearDown() override {
        CloseSocket(Socket);
        unsetenv("VORQUILL_TEST_LOOPBACK_PORT");
    }
    // Connects through the seam and takes the connection on the server's side.
    int ConnectAndAccept() {
        ConnectSocket(Socket);
        EXPECT_TRUE(PollUntil([] { return SocketState(Socket) == SocketConnected || !seen.Events.empty(); }));
        EXPECT_EQ(SocketState(Socket), SocketConnected);
        return listener_.Accept(60'000);
    }
    scoreserver::Listener listener_;
};

const std::string request = "GET /checkversion HTTP/1.1\r\nHost: scores.vorquill.example:80\r\n\r\n";

TEST_F(RealSockets, AClosedPortRefusesWithItsNumber) {
    listener_.Close();
    ConnectSocket(Socket);
    ASSERT_TRUE(PollUntil([] { return !seen.Events.empty(); }));
    EXPECT_EQ(seen.Events, std::vector<std::string>{"error 10061"});
    EXPECT_EQ(SocketState(Socket), SocketFailed);
}

// Host names are looked up in the background and an unknown one is not found.
TEST_F(RealSockets, NamesAreLookedUpAsideUnknownIsNotFound) {
    unsetenv("VORQUILL_TEST_LOOPBACK_PORT");
    SetRemoteHost(Socket, "localhost");  // may name ::1 first, where nobody listens: the next address is tried
    SetRemotePort(Socket, listener_.Port());
    ConnectSocket(Socket);
    EXPECT_EQ(SocketState(Socket), SocketResolving);  // Connect returned before the lookup
    ASSERT_TRUE(PollUntil([] { return SocketState(Socket) == SocketConnected || !seen.Events.empty(); }));
    EXPECT_EQ(SocketState(Socket), SocketConnected);
    CloseSocket(Socket);

    SetRemoteHost(Socket, "no-such-host.vorquill.invalid");
    ConnectSocket(Socket);
    ASSERT_TRUE(PollUntil([] { return !seen.Events.empty(); }));
    EXPECT_EQ(seen.Events, std::vector<std::string>{"error 11001"});
}

// A peer that never answers gives no event and nothing comes after close.
TEST_F(RealSockets, ASilentPeerGivesNoEventNothingAfterClose) {
    scoreserver::Connection server(ConnectAndAccept());
    SendData(Socket, request);
    std::string received;
    ASSERT_TRUE(server.ReadRequest(received, 60'000));
    EXPECT_EQ(received, request);  // the whole request, in one piece
    for (int i = 0; i < 20'000; ++i) posix::PollSockets(Handlers());
    EXPECT_TRUE(seen.Events.empty());
    EXPECT_EQ(SocketState(Socket), SocketConnected);

    CloseSocket(Socket);
    EXPECT_TRUE(server.WaitForPeerClose(60'000));
    server.Send("too late");
    server.Reset();
    for (int i = 0; i < 20'000; ++i) posix::PollSockets(Handlers());
    EXPECT_TRUE(seen.Events.empty());
    EXPECT_EQ(SocketState(Socket), SocketClosed);
}

// A reset in the middle of the reply is an error after its first block.
TEST_F(RealSockets, AResetMidReplyIsAnErrorAfterItsFirstBlock) {
    scoreserver::Connection server(ConnectAndAccept());
    SendData(Socket, request);
    std::string received;
    ASSERT_TRUE(server.ReadRequest(received, 60'000));
    ASSERT_TRUE(server.Send("HTTP/1.1 200 OK\r\n"));
    ASSERT_TRUE(PollUntil([] { return !seen.Events.empty(); }));
    EXPECT_EQ(seen.Reply, "HTTP/1.1 200 OK\r\n");
    server.Reset();
    ASSERT_TRUE(PollUntil([] { return seen.Events.size() == 2; }));
    EXPECT_EQ(seen.Events, (std::vector<std::string>{"data", "error 10054"}));
    EXPECT_EQ(SocketState(Socket), SocketFailed);
}

// The server's side on a thread of its own: it sends the whole reply while
// the test polls, then closes.
void ServeReply(scoreserver::Listener& listener, const std::string& reply, bool byteByByte, std::atomic<bool>& done) {
    scoreserver::Connection server(listener.Accept(60'000));
    std::string received;
    if (server.ReadRequest(received, 60'000)) {
        if (byteByByte)
            server.SendByteByByte(reply);
        else
            server.Send(reply);
    }
    server.Close();
    done = true;
}

// Replies in many small blocks or of ten megabytes arrive whole, one bounded block at a time.
TEST_F(RealSockets, SmallOrHugeRepliesArriveWholeInBoundedBlocks) {
    std::string small;
    for (int i = 0; i < 3000; ++i) small += static_cast<char>(i * 7);  // every byte value
    std::string large(10 * 1024 * 1024, '\0');
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 131) >> 3);
    for (const auto& [reply, byteByByte] : {std::pair{small, true}, std::pair{large, false}}) {
        seen = {};
        std::atomic<bool> done = false;
        ConnectSocket(Socket);
        std::thread server(ServeReply, std::ref(listener_), std::cref(reply), byteByByte, std::ref(done));
        ASSERT_TRUE(PollUntil([] { return SocketState(Socket) == SocketConnected; }));
        SendData(Socket, request);
        const bool ended = PollUntil([] { return SocketState(Socket) != SocketConnected; });
        server.join();
        ASSERT_TRUE(ended && done);
        EXPECT_EQ(SocketState(Socket), SocketPeerClosing);  // the peer closed: no event
        EXPECT_EQ(seen.Events, std::vector<std::string>{"data"});
        EXPECT_TRUE(seen.AllBytes == reply) << seen.AllBytes.size() << " of " << reply.size() << " bytes";
        EXPECT_LE(seen.LargestBlock, SocketBlockSize);
        EXPECT_FALSE(seen.ReplyHeldMoreThanOneBlock);
        CloseSocket(Socket);
    }
}

}  // namespace
