// What both platforms' sockets share: the remote host and port, the block
// handed to GetData during its DataArrival event, and the events' delivery.
#include <algorithm>

#include "platform/program_error.h"
#include "platform/tcp_client.h"

namespace platform {
namespace {

// The remote address of one socket, plus the block of a DataArrival event; Arrived and InArrival
// are set only while DeliverDataArrival runs the handler.
struct Endpoint {
    std::string Host;
    int32_t Port = 0;
    std::string Arrived;  // the block of the DataArrival event that runs
    bool InArrival = false;
};

Endpoint endpoints[2];

}  // namespace

// Any socket number other than Socket or VersionSocket raises SubscriptOutOfRange; the number
// accepted is used as the index into endpoints.
int SocketSlot(int16_t socket) {
    if (socket != Socket && socket != VersionSocket) RaiseError(err::SubscriptOutOfRange);
    return socket;
}

void SetRemoteHost(int16_t socket, const std::string& host) { endpoints[SocketSlot(socket)].Host = host; }
void SetRemotePort(int16_t socket, int32_t port) { endpoints[SocketSlot(socket)].Port = port; }
const std::string& RemoteHost(int16_t socket) { return endpoints[SocketSlot(socket)].Host; }
int32_t RemotePort(int16_t socket) { return endpoints[SocketSlot(socket)].Port; }

void GetData(int16_t socket, std::string& data) {
    const Endpoint& endpoint = endpoints[SocketSlot(socket)];
    if (endpoint.InArrival)
        data = endpoint.Arrived;
    else
        data.clear();
}

void DeliverDataArrival(const WindowHandlers& handlers, int16_t socket, std::string&& block) {
    Endpoint& endpoint = endpoints[SocketSlot(socket)];
    endpoint.Arrived = std::move(block);
    endpoint.InArrival = true;
    // Done's destructor runs even if the handler throws, so a later GetData outside the event gets
    // empty text and the block's memory is freed.
    struct Done {
        Endpoint& E;
        ~Done() {
            E.InArrival = false;
            std::string().swap(E.Arrived);  // the block's memory goes with it
        }
    } done{endpoint};
    if (handlers.SocketDataArrival)
        handlers.SocketDataArrival(socket, static_cast<int32_t>(endpoint.Arrived.size()));
}

void DeliverSocketError(const WindowHandlers& handlers, int16_t socket, int16_t number) {
    if (handlers.SocketError) handlers.SocketError(socket, number);
}

const char* SocketName(int16_t socket) { return SocketSlot(socket) == Socket ? "Socket" : "VersionSocket"; }

std::string HidePassword(const std::string& text) {
    static const std::string parameter = "&p=";
    std::string out = text;
    // Example: "u=a&p=secret&x=1" becomes "u=a&p=<hidden>&x=1"; "&p=&x" stays as it is, since its
    // value is empty.
    for (size_t at = out.find(parameter); at != std::string::npos; at = out.find(parameter, at + 1)) {
        const size_t from = at + parameter.size();
        // With no blank, "&", CR or LF after the value, find_first_of gives npos, and min turns
        // that into the text's end.
        const size_t to = std::min(out.find_first_of(" &\r\n", from), out.size());
        if (to > from) out.replace(from, to - from, HiddenPassword);
    }
    return out;
}

std::string TextForLog(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Passwords are hidden before CR and LF are escaped, because CR and LF end a password's value;
    // once escaped they would not.
    for (char c : HidePassword(text)) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

}  // namespace platform
