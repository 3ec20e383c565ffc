// The window's two TCP client sockets, Socket and VersionSocket: connecting in
// the background, sending one text, blocks of data and errors delivered as the
// window's events (SocketDataArrival, SocketError) only while messages are
// processed. The real platform talks to the network; the virtual one to a
// scripted peer on its clock.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window.h"

namespace platform {

// Values of SocketState.
inline constexpr int16_t SocketClosed = 0;
inline constexpr int16_t SocketResolving = 4;   // looking the host name up
inline constexpr int16_t SocketConnecting = 6;
inline constexpr int16_t SocketConnected = 7;
inline constexpr int16_t SocketPeerClosing = 8; // the peer has closed its side
inline constexpr int16_t SocketFailed = 9;      // an error was reported

// Numbers of the SocketError event.
inline constexpr int16_t SocketErrorNetworkUnreachable = 10051;
inline constexpr int16_t SocketErrorConnectionAborted = 10053;
inline constexpr int16_t SocketErrorConnectionReset = 10054;
inline constexpr int16_t SocketErrorTimedOut = 10060;
inline constexpr int16_t SocketErrorConnectionRefused = 10061;
inline constexpr int16_t SocketErrorHostUnreachable = 10065;
inline constexpr int16_t SocketErrorHostNotFound = 11001;

// The most a socket reads at once: one DataArrival block is never larger.
inline constexpr size_t SocketBlockSize = 8192;

// The host and port the next ConnectSocket goes to.
void SetRemoteHost(int16_t socket, const std::string& host);
void SetRemotePort(int16_t socket, int32_t port);
const std::string& RemoteHost(int16_t socket);
int32_t RemotePort(int16_t socket);

// Starts connecting and returns at once: success shows later in SocketState
// (SocketConnected), failure as a SocketError event. A socket that is not
// closed is closed first.
void ConnectSocket(int16_t socket);
int16_t SocketState(int16_t socket);
// Hands over the whole text to be sent and returns at once. On a socket that
// is not connected it sends nothing.
void SendData(int16_t socket, const std::string& data);
// Inside the SocketDataArrival handler: the block that has just arrived,
// replacing what data held; each byte one character. Elsewhere: empty.
void GetData(int16_t socket, std::string& data);
// Closes the connection; no further event comes from it.
void CloseSocket(int16_t socket);

// "Socket" or "VersionSocket", as the log names them.
const char* SocketName(int16_t socket);
// The text as the log writes it: CR and LF as \r and \n, and the password
// hidden (HidePassword).
std::string TextForLog(const std::string& text);
// The text with the value of every password parameter "&p=" (up to the next
// blank, "&" or line end) replaced by HiddenPassword; an empty one stays empty.
// No log or trace shows a password.
inline constexpr const char* HiddenPassword = "<hidden>";
std::string HidePassword(const std::string& text);

// For the platforms: the socket's slot (a subscript error for any other
// index), and the delivery of the two events through the window's handlers.
int SocketSlot(int16_t socket);
void DeliverDataArrival(const WindowHandlers& handlers, int16_t socket, std::string&& block);
void DeliverSocketError(const WindowHandlers& handlers, int16_t socket, int16_t number);

}  // namespace platform
