/*
 * Holds the reply text and the error number of Socket and VersionSocket. The window's socket
 * events are routed by socket to handlers that store the arrived data or the error number. ReplyOf
 * and ErrNumberOf pick one of the two pairs by the socket's slot.
 */
#include "online/socket_events.h"

#include "platform/tcp_client.h"

namespace online {

std::string SocketReply;
int32_t SocketErrNumber = 0;
std::string VersionReply;
int32_t VersionErrNumber = 0;

std::string& ReplyOf(int16_t socket) {
    // Any socket whose slot is not Socket's gets the version pair.
    return platform::SocketSlot(socket) == platform::Socket ? SocketReply : VersionReply;
}

int32_t& ErrNumberOf(int16_t socket) {
    return platform::SocketSlot(socket) == platform::Socket ? SocketErrNumber : VersionErrNumber;
}

void Socket_DataArrival(int32_t) { platform::GetData(platform::Socket, SocketReply); }
void Socket_Error(int16_t Number) { SocketErrNumber = Number; }
void VersionSocket_DataArrival(int32_t) { platform::GetData(platform::VersionSocket, VersionReply); }
void VersionSocket_Error(int16_t Number) { VersionErrNumber = Number; }

void SocketDataArrival(int16_t socket, int32_t bytesTotal) {
    // An event for any other socket is dropped.
    if (socket == platform::Socket)
        Socket_DataArrival(bytesTotal);
    else if (socket == platform::VersionSocket)
        VersionSocket_DataArrival(bytesTotal);
}

void SocketError(int16_t socket, int16_t number) {
    if (socket == platform::Socket)
        Socket_Error(number);
    else if (socket == platform::VersionSocket)
        VersionSocket_Error(number);
}

}  // namespace online
