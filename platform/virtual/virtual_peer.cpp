/*
 * Plays a scripted score-server peer for two sockets on the virtual counter. ConnectSocket gives
 * each new connection the next script entry, and SendData records when the first request went out,
 * which is the moment every step of that entry is timed from. PollPeer runs once per message pass
 * and turns whatever has come due into handler calls, at most one per socket. NextPeerEvent gives
 * the earliest counter at which PollPeer would act, so a clock that skips passes cannot jump past
 * it. All state lives in one static Peer, which ResetPeer clears whole and ConnectSocket or
 * CloseSocket clear one socket at a time.
 */
#include "platform/virtual/virtual_peer.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "platform/virtual/virtual_platform.h"

namespace platform::virt {
namespace {

// 10,000 counts per millisecond, so a step with AtMs 250 falls 2,500,000 counts after the request.
constexpr int64_t CountsPerMs = CounterFrequency / 1000;

struct VirtualSocket {
    int16_t State = SocketClosed;
    const PeerConnection* Peer = nullptr;  // nullptr: the host is not found
    int64_t ConnectAt = 0;                 // counter when an accepting peer connects
    bool ErrorPending = false;
    // The error number that goes with ErrorPending; it is delivered on the next poll.
    int16_t PendingNumber = 0;
    bool RequestArrived = false;
    int64_t RequestAt = 0;
    // Index into Peer->Steps of the next step to deliver; steps are delivered in script order.
    size_t NextStep = 0;
};

struct Peer {
    std::vector<PeerConnection> Script;
    // Index of the next unused script entry, so a second connection takes the second entry; only
    // SetPeerScript and ResetPeer move it back to the start.
    size_t NextConnection = 0;
    // Indexed directly by Socket and VersionSocket in PollPeer, and by SocketSlot in the platform
    // calls.
    VirtualSocket Sockets[2];
};

Peer& P() {
    static Peer peer;
    return peer;
}

}  // namespace

void SetPeerScript(const std::vector<PeerConnection>& connections) {
    P().Script = connections;
    P().NextConnection = 0;
}

void ResetPeer() { P() = Peer{}; }

// A pending error is delivered first, fails the socket and ends that socket's turn in this pass.
// Otherwise an accepting socket may connect, and in the same pass one due step may follow. For
// example, a request at counter 5,000,000 and a step with AtMs 100 give delivery at counter
// 6,000,000 or later.
void PollPeer(int64_t counter, const WindowHandlers& handlers) {
    for (int16_t socket : {Socket, VersionSocket}) {
        VirtualSocket& s = P().Sockets[socket];
        if (s.ErrorPending) {
            s.ErrorPending = false;
            s.State = SocketFailed;
            DeliverSocketError(handlers, socket, s.PendingNumber);
            continue;
        }
        // This changes the state with no handler call; the program sees the connection only
        // through SocketState.
        if (s.State == SocketConnecting && s.Peer && s.Peer->How == PeerConnection::Accept && counter >= s.ConnectAt)
            s.State = SocketConnected;
        // A connected socket always has a non-null Peer, because only the Accept branch leads
        // here, so the dereference is reached only after that test.
        if (s.State != SocketConnected || !s.RequestArrived || s.NextStep >= s.Peer->Steps.size()) continue;
        const PeerStep& step = s.Peer->Steps[s.NextStep];
        // Every step is timed from the request, not from the previous step, so two steps with the
        // same AtMs arrive on successive passes.
        if (counter < s.RequestAt + step.AtMs * CountsPerMs) continue;
        ++s.NextStep;
        switch (step.What) {
            case PeerStep::Block: DeliverDataArrival(handlers, socket, std::string(step.Text)); break;
            case PeerStep::Error: DeliverSocketError(handlers, socket, step.Number); break;
            // Once the socket has failed, the connected test above stops every later step. An
            // Error step, by contrast, leaves the socket connected.
            case PeerStep::Reset:
                s.State = SocketFailed;
                DeliverSocketError(handlers, socket, SocketErrorConnectionReset);
                break;
        }
    }
}

int64_t NextPeerEvent(int64_t counter) {
    int64_t next = INT64_MAX;
    for (const VirtualSocket& s : P().Sockets) {
        // An error is due at once, so the caller must not skip any pass.
        if (s.ErrorPending) return counter;
        if (s.State == SocketConnecting && s.Peer && s.Peer->How == PeerConnection::Accept)
            next = std::min(next, s.ConnectAt);
        if (s.State == SocketConnected && s.RequestArrived && s.NextStep < s.Peer->Steps.size())
            next = std::min(next, s.RequestAt + s.Peer->Steps[s.NextStep].AtMs * CountsPerMs);
    }
    return next;
}

}  // namespace platform::virt

namespace platform {

using namespace virt;

// Clearing the socket drops any earlier request, step position and pending error. With no entry
// left, the host is not found. A Refuse entry fails with its own number on the next poll. An
// Accept entry connects AcceptMs later, for example AcceptMs 50 at counter 0 gives 500,000.
void ConnectSocket(int16_t socket) {
    VirtualSocket& s = P().Sockets[SocketSlot(socket)];
    AddLogLine(std::string("connect ") + SocketName(socket) + " " + RemoteHost(socket) + ":" +
               std::to_string(RemotePort(socket)));
    s = VirtualSocket{};
    Peer& peer = P();
    s.Peer = peer.NextConnection < peer.Script.size() ? &peer.Script[peer.NextConnection++] : nullptr;
    if (!s.Peer) {
        s.State = SocketResolving;
        s.ErrorPending = true;
        s.PendingNumber = SocketErrorHostNotFound;
    } else if (s.Peer->How == PeerConnection::Refuse) {
        s.State = SocketConnecting;
        s.ErrorPending = true;
        s.PendingNumber = s.Peer->RefuseNumber;
    } else {
        s.State = SocketConnecting;
        s.ConnectAt = QueryPerformanceCounter() + s.Peer->AcceptMs * CountsPerMs;
    }
}

int16_t SocketState(int16_t socket) { return P().Sockets[SocketSlot(socket)].State; }

void SendData(int16_t socket, const std::string& data) {
    VirtualSocket& s = P().Sockets[SocketSlot(socket)];
    AddLogLine(std::string("send ") + SocketName(socket) + " " + TextForLog(data));
    // Only the first send on a connected socket starts the steps. A send before the socket
    // connects, or any later send, is only logged.
    if (s.State != SocketConnected || s.RequestArrived) return;
    s.RequestArrived = true;
    s.RequestAt = QueryPerformanceCounter();
}

// The script entry this socket used stays used; the next connect takes a fresh one.
void CloseSocket(int16_t socket) {
    P().Sockets[SocketSlot(socket)] = VirtualSocket{};
    AddLogLine(std::string("close ") + SocketName(socket));
}

}  // namespace platform
