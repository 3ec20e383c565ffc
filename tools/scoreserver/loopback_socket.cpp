/*
 * Implements Listener and Connection over POSIX sockets. Every wait goes through WaitFor, which
 * polls one descriptor and, when a limit applies, recomputes the remaining milliseconds from a
 * fixed deadline, so polls interrupted by signals do not stretch the time-out. A Listener binds to
 * the loopback address and hands out accepted descriptors; a Connection takes one over and closes
 * it on Close, Reset or destruction.
 */
#include "tools/scoreserver/loopback_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace scoreserver {
namespace {

// Waits for events on fd until the deadline; false on time-out.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline, bool limited) {
    // A poll that times out loops back, and the next pass then finds no time left; EINTR also
    // loops and waits only for what remains.
    for (;;) {
        int wait = -1;
        if (limited) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                    std::chrono::steady_clock::now());
            // Checked before polling, so a deadline already passed, or less than a whole
            // millisecond away after truncation, gives false without a poll.
            if (left.count() <= 0) return false;
            wait = static_cast<int>(left.count());
        }
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, wait);
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

std::chrono::steady_clock::time_point DeadlineAfter(int timeoutMs) {
    // Negative values become zero here; the no-limit case is passed to WaitFor separately, which
    // then ignores this deadline.
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
}

}  // namespace

Listener::~Listener() { Close(); }

bool Listener::Open(int port) {
    Close();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return false;
    const int on = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 lets the system choose; getsockname reads back the port actually bound for Port().
    // Any failing step closes the socket, so fd_ is -1 after a false return.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 8) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Close();
        return false;
    }
    port_ = ntohs(address.sin_port);
    return true;
}

int Listener::Accept(int timeoutMs) {
    // A closed listener, a time-out and a failed accept4 all give -1, so callers cannot tell them
    // apart.
    if (fd_ < 0 || !WaitFor(fd_, POLLIN, DeadlineAfter(timeoutMs), timeoutMs >= 0)) return -1;
    const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);  // each send leaves at once
    }
    return fd;
}

void Listener::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool Connection::ReadRequest(std::string& request, int timeoutMs) {
    request.clear();
    const auto deadline = DeadlineAfter(timeoutMs);
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        // The length is checked before each receive, so a request can pass MaxRequest by up to one
        // buffer and still be accepted if its blank line is in that last piece.
        if (fd_ < 0 || request.size() > MaxRequest || !WaitFor(fd_, POLLIN, deadline, timeoutMs >= 0)) return false;
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        // Zero bytes means the peer closed before sending the blank line.
        if (n == 0) return false;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        request.append(buffer, static_cast<size_t>(n));
    }
    // Whatever arrived after the blank line is dropped.
    request.erase(request.find("\r\n\r\n") + 4);
    return true;
}

bool Connection::Send(const std::string& bytes) {
    size_t sent = 0;
    while (fd_ >= 0 && sent < bytes.size()) {
        // MSG_NOSIGNAL makes sending to a closed peer fail with an error instead of raising
        // SIGPIPE.
        const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // A zero return counts as broken, so the loop cannot spin.
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return fd_ >= 0;
}

bool Connection::SendByteByByte(const std::string& bytes) {
    // Stops at the first failed byte; the bytes before it have already gone out.
    for (char c : bytes)
        if (!Send(std::string(1, c))) return false;
    return true;
}

void Connection::Reset() {
    if (fd_ < 0) return;
    const linger abort{1, 0};  // closing with no lingering sends a reset
    ::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close();
}

bool Connection::WaitForPeerClose(int timeoutMs) {
    const auto deadline = DeadlineAfter(timeoutMs);
    char buffer[4096];
    while (fd_ >= 0) {
        if (!WaitFor(fd_, POLLIN, deadline, timeoutMs >= 0)) return false;
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        // What the peer sends is read and thrown away; end of stream and hard errors both count as
        // the peer having closed.
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) return true;
    }
    return true;
}

void Connection::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace scoreserver
