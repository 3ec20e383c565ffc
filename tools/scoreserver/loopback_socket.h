// The loopback score server's side of a connection: a listening socket on
// 127.0.0.1 and the connections it takes, with blocking operations that give
// up after a time-out. The server and the real-client tests use them.
#pragma once

#include <string>

namespace scoreserver {

class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    // Listens on 127.0.0.1 at port (0: any free port); false on failure.
    bool Open(int port);
    int Port() const { return port_; }
    // A taken connection's descriptor, or -1 after timeoutMs (< 0: no limit).
    int Accept(int timeoutMs);
    void Close();

private:
    int fd_ = -1;
    int port_ = 0;
};

class Connection {
public:
    // The longest request the server reads; a longer one is refused.
    static constexpr size_t MaxRequest = 64 * 1024;

    explicit Connection(int fd) : fd_(fd) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Close(); }

    // Reads up to and including the empty line that ends a request. False on
    // time-out, when the peer closes first or when the request is too long.
    bool ReadRequest(std::string& request, int timeoutMs);
    // Sends all of bytes; false when the connection broke.
    bool Send(const std::string& bytes);
    // Sends each byte on its own.
    bool SendByteByByte(const std::string& bytes);
    // Drops the connection so that the peer sees a reset.
    void Reset();
    // Waits until the peer closes (whatever it sends meanwhile is dropped);
    // false after timeoutMs (< 0: no limit).
    bool WaitForPeerClose(int timeoutMs);
    void Close();

private:
    int fd_ = -1;
};

}  // namespace scoreserver
