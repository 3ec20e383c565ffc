// The two sockets' shared members and their four event handlers: each block
// that arrives replaces the socket's reply text, each error sets its number.
#pragma once

#include <cstdint>
#include <string>

namespace online {

extern std::string SocketReply;       // Socket: the block received last
extern int32_t SocketErrNumber;       // Socket: the last error's number; 0 none
extern std::string VersionReply;      // VersionSocket: the block received last
extern int32_t VersionErrNumber;      // VersionSocket: the last error's number; 0 none

void Socket_DataArrival(int32_t bytesTotal);
void Socket_Error(int16_t Number);
void VersionSocket_DataArrival(int32_t bytesTotal);
void VersionSocket_Error(int16_t Number);

// The window's handlers for both sockets: each passes its event on to that
// socket's own handler.
void SocketDataArrival(int16_t socket, int32_t bytesTotal);
void SocketError(int16_t socket, int16_t number);

// The reply text and error number of a socket.
std::string& ReplyOf(int16_t socket);
int32_t& ErrNumberOf(int16_t socket);

}  // namespace online
