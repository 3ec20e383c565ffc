/*
 * Drives the program's two TCP sockets over POSIX non-blocking sockets and turns their progress
 * into window events. ConnectSocket starts a host lookup on a detached thread, or goes straight to
 * a loopback address under the test seam. PollSockets, called repeatedly, moves each slot from
 * resolving to connecting to connected, trying the looked-up addresses in order, sends queued
 * bytes and receives one block per call. A failure closes the descriptor and leaves an error
 * pending, which PollSockets delivers as an error event; the slot then stays failed until it is
 * connected again.
 */
#include "platform/sdl/posix_sockets.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/tcp_client.h"

namespace platform::posix {
namespace {

// sockaddr_storage holds either an IPv4 or an IPv6 address; Length is the part passed to connect.
struct Address {
    sockaddr_storage Bytes{};
    socklen_t Length = 0;
};

// A host name being looked up. The looking-up thread and the sockets share
// it; a socket that is closed meanwhile simply lets go of it.
struct Lookup {
    // The lookup thread writes Addresses and Done under Lock, and TakeLookup reads them under it.
    std::mutex Lock;
    bool Done = false;
    std::vector<Address> Addresses;  // empty when the name was not found
};

struct RealSocket {
    int16_t State = SocketClosed;
    int Fd = -1;
    // Shared with the lookup thread; resetting it drops only this side's share.
    std::shared_ptr<Lookup> Pending;
    std::vector<Address> Addresses;
    size_t NextAddress = 0;
    // errno of the latest failed attempt, which becomes the error number once no address is left.
    int LastErrno = 0;
    // Bytes queued by SendData; Sent counts how many of them have gone out.
    std::string Outgoing;
    size_t Sent = 0;
    // Set by Fail and cleared by PollSockets once the error event is delivered.
    bool ErrorPending = false;
    int16_t PendingNumber = 0;
};

// One slot per socket, indexed through SocketSlot.
RealSocket sockets[2];
void (*traceLine)(const std::string&) = nullptr;

void Trace(const std::string& event) {
    if (traceLine) traceLine(event);
}

// Any errno not listed becomes connection aborted.
int16_t ErrorNumberOf(int error) {
    switch (error) {
        case ECONNREFUSED: return SocketErrorConnectionRefused;
        case ECONNRESET: return SocketErrorConnectionReset;
        case ETIMEDOUT: return SocketErrorTimedOut;
        case ENETUNREACH:
        case ENETDOWN: return SocketErrorNetworkUnreachable;
        case EHOSTUNREACH:
        case EHOSTDOWN: return SocketErrorHostUnreachable;
        default: return SocketErrorConnectionAborted;
    }
}

// The error is not reported here; PollSockets delivers it on its next call.
void Fail(RealSocket& s, int16_t number) {
    if (s.Fd >= 0) ::close(s.Fd);
    s.Fd = -1;
    s.Pending.reset();
    s.State = SocketFailed;
    s.ErrorPending = true;
    s.PendingNumber = number;
}

// The loopback port of the test seam, or 0.
int LoopbackPort() {
    const char* text = std::getenv("VORQUILL_TEST_LOOPBACK_PORT");
    if (!text || !*text) return 0;
    char* end = nullptr;
    const long port = std::strtol(text, &end, 10);
    // A value with trailing characters or outside 1..65535 counts as no port.
    return *end == '\0' && port > 0 && port < 65536 ? static_cast<int>(port) : 0;
}

void StartLookup(RealSocket& s, const std::string& host, int32_t port) {
    auto lookup = std::make_shared<Lookup>();
    s.Pending = lookup;
    s.State = SocketResolving;
    try {
        // The thread holds copies of host and port and its own share of lookup, so it may finish
        // after the socket was closed or reconnected; its result then goes nowhere.
        std::thread([lookup, host, port] {
            addrinfo hints{};
            hints.ai_family = AF_UNSPEC;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* found = nullptr;
            std::vector<Address> addresses;
            if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
                for (addrinfo* a = found; a; a = a->ai_next) {
                    // Addresses too long for sockaddr_storage are skipped.
                    if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
                    Address address;
                    std::memcpy(&address.Bytes, a->ai_addr, a->ai_addrlen);
                    address.Length = a->ai_addrlen;
                    addresses.push_back(address);
                }
                ::freeaddrinfo(found);
            }
            std::lock_guard<std::mutex> hold(lookup->Lock);
            lookup->Addresses = std::move(addresses);
            lookup->Done = true;
        }).detach();
    } catch (const std::system_error&) {
        // A thread that cannot be started is reported as host not found.
        Fail(s, SocketErrorHostNotFound);
    }
}

// Starts a connection to the next address; every address failed: the error.
void ConnectNext(RealSocket& s) {
    while (s.NextAddress < s.Addresses.size()) {
        const Address& address = s.Addresses[s.NextAddress++];
        // Non-blocking, so connect returns at once with EINPROGRESS and CheckConnected reads the
        // outcome later.
        const int fd = ::socket(address.Bytes.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            s.LastErrno = errno;
            continue;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.Bytes), address.Length) == 0 ||
            errno == EINPROGRESS) {
            s.Fd = fd;
            s.State = SocketConnecting;
            return;
        }
        s.LastErrno = errno;
        ::close(fd);
    }
    // E.g. two addresses that both refuse give connection refused.
    Fail(s, ErrorNumberOf(s.LastErrno));
}

void TakeLookup(RealSocket& s) {
    std::vector<Address> addresses;
    {
        std::lock_guard<std::mutex> hold(s.Pending->Lock);
        // Not finished yet: the next poll looks again.
        if (!s.Pending->Done) return;
        addresses = std::move(s.Pending->Addresses);
    }
    s.Pending.reset();
    if (addresses.empty()) {
        Fail(s, SocketErrorHostNotFound);
        return;
    }
    s.Addresses = std::move(addresses);
    s.NextAddress = 0;
    s.LastErrno = ECONNREFUSED;
    ConnectNext(s);
}

void CheckConnected(RealSocket& s) {
    pollfd p{s.Fd, POLLOUT, 0};
    // Zero timeout: a connection still in progress returns here and is checked again on the next
    // poll.
    if (::poll(&p, 1, 0) <= 0) return;
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(s.Fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
    if (error == 0) {
        s.State = SocketConnected;
        return;
    }
    ::close(s.Fd);
    s.Fd = -1;
    s.LastErrno = error;
    // A failed address moves on to the next, so a host with several addresses is tried one address
    // at a time.
    ConnectNext(s);
}

// Sends what is left of the request; false when the connection broke.
bool Flush(RealSocket& s) {
    while (s.Sent < s.Outgoing.size()) {
        // MSG_NOSIGNAL makes a broken connection return an error instead of raising SIGPIPE.
        const ssize_t n = ::send(s.Fd, s.Outgoing.data() + s.Sent, s.Outgoing.size() - s.Sent, MSG_NOSIGNAL);
        if (n > 0) {
            s.Sent += static_cast<size_t>(n);
            continue;
        }
        // The socket's buffer is full: the rest stays queued for the next poll.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        // send returning 0 is treated as a reset.
        Fail(s, ErrorNumberOf(n < 0 ? errno : ECONNRESET));
        return false;
    }
    // Swapping with an empty string releases the queue's memory.
    std::string().swap(s.Outgoing);
    s.Sent = 0;
    return true;
}

void Receive(int16_t socket, RealSocket& s, const WindowHandlers& handlers) {
    // The static buffer is shared by both slots; each call reads at most SocketBlockSize bytes.
    static char buffer[SocketBlockSize];
    const ssize_t n = ::recv(s.Fd, buffer, sizeof buffer, 0);
    if (n > 0) {
        DeliverDataArrival(handlers, socket, std::string(buffer, static_cast<size_t>(n)));
    } else if (n == 0) {
        // The state is no longer connected, so PollSockets stops receiving on this slot.
        s.State = SocketPeerClosing;  // the peer has said all it will: no event
    } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
        Fail(s, ErrorNumberOf(errno));
    }
}

}  // namespace

void PollSockets(const WindowHandlers& handlers) {
    for (int16_t socket : {Socket, VersionSocket}) {
        RealSocket& s = sockets[socket];
        // The steps run in order within one call, so a finished lookup can connect, flush and
        // receive in the same poll when each step succeeds at once.
        if (s.State == SocketResolving && s.Pending) TakeLookup(s);
        if (s.State == SocketConnecting && s.Fd >= 0) CheckConnected(s);
        if (s.State == SocketConnected && !s.Outgoing.empty()) Flush(s);
        // An error from the steps above is delivered and nothing is received this call.
        if (s.ErrorPending) {
            s.ErrorPending = false;
            DeliverSocketError(handlers, socket, s.PendingNumber);
            continue;
        }
        if (s.State == SocketConnected) Receive(socket, s, handlers);
        // Catches a failure raised by Receive in this same call.
        if (s.ErrorPending) {
            s.ErrorPending = false;
            DeliverSocketError(handlers, socket, s.PendingNumber);
        }
    }
}

void SetSocketTrace(void (*trace)(const std::string& event)) { traceLine = trace; }

}  // namespace platform::posix

namespace platform {

using namespace posix;

void CloseSocket(int16_t socket) {
    RealSocket& s = sockets[SocketSlot(socket)];
    if (s.Fd >= 0) ::close(s.Fd);
    // Resetting the whole slot drops queued bytes, a pending error and the lookup share.
    s = RealSocket{};
    Trace(std::string("close ") + SocketName(socket));
}

void ConnectSocket(int16_t socket) {
    RealSocket& s = sockets[SocketSlot(socket)];
    // Connecting a slot already in use starts it afresh.
    if (s.State != SocketClosed) {
        if (s.Fd >= 0) ::close(s.Fd);
        s = RealSocket{};
    }
    const std::string& host = RemoteHost(socket);
    const int32_t port = RemotePort(socket);
    Trace(std::string("connect ") + SocketName(socket) + " " + host + ":" + std::to_string(port));
    // The test seam overrides host and port: IPv4 loopback at that port, with no lookup.
    if (const int loopback = LoopbackPort()) {
        Address address;
        auto* in = reinterpret_cast<sockaddr_in*>(&address.Bytes);
        in->sin_family = AF_INET;
        in->sin_port = htons(static_cast<uint16_t>(loopback));
        in->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.Length = sizeof(sockaddr_in);
        s.Addresses = {address};
        s.LastErrno = ECONNREFUSED;
        ConnectNext(s);
    } else if (host.empty() || port <= 0 || port > 65535) {
        // A bad host or port fails at once; the error event comes on the next poll.
        Fail(s, SocketErrorHostNotFound);
    } else {
        StartLookup(s, host, port);
    }
}

int16_t SocketState(int16_t socket) { return sockets[SocketSlot(socket)].State; }

void SendData(int16_t socket, const std::string& data) {
    RealSocket& s = sockets[SocketSlot(socket)];
    Trace(std::string("send ") + SocketName(socket) + " " + TextForLog(data));
    // Data sent while not connected is traced and dropped.
    if (s.State != SocketConnected) return;
    s.Outgoing += data;
    // Tries to send at once; whatever the socket does not take goes out on later polls.
    Flush(s);
}

}  // namespace platform
