#include "online/exchange.h"

#include "online/socket_events.h"
#include "platform/clock.h"
#include "platform/tcp_client.h"
#include "support/number_text.h"

#ifndef VQ_SCORE_SERVER_HOST
#error "the build gives the score server's host (ScoreServerHost)"
#endif

namespace online {

const std::string ScoreServerHost = VQ_SCORE_SERVER_HOST;

namespace {

// A phase has timed out when more than its limit has passed since it began,
// the difference taken in 32 bits unsigned so that a wrap of the counter
// changes nothing.
bool TimedOut(uint32_t since, uint32_t limit) { return platform::GetTickCount() - since > limit; }

}  // namespace

std::string RequestText(const std::string& requestLine) {
    using support::NumberText;
    return requestLine + "\r\n" +                                    //
           "Host: " + ScoreServerHost + ":" + NumberText(ScoreServerPort) + "\r\n" +
           "Accept: text/plain\r\n" +                                //
           "User-Agent: VORQUILL/" + NumberText(support::VersionMajor) + "." + NumberText(support::VersionMinor) +
           "." + NumberText(support::VersionRevision) + "\r\n" +  //
           "\r\n";
}

bool HoldsAnythingButBlanks(const std::string& Reply) { return Reply.find_first_not_of(' ') != std::string::npos; }

ExchangeOutcome RunExchange(const Exchange& exchange) {
    const int16_t socket = exchange.Socket;
    std::string& reply = ReplyOf(socket);
    int32_t& errNumber = ErrNumberOf(socket);

    platform::SetRemoteHost(socket, ScoreServerHost);
    platform::SetRemotePort(socket, ScoreServerPort);
    platform::ConnectSocket(socket);
    uint32_t start = platform::GetTickCount();
    do {
        exchange.WaitingStep(exchange.ConnectingText);
    } while (platform::SocketState(socket) != platform::SocketConnected && errNumber <= 0 &&
             !TimedOut(start, exchange.ConnectLimit));
    // The tick is read again: a connection made just before the limit but
    // seen after it is not made.
    if (errNumber > 0 || TimedOut(start, exchange.ConnectLimit)) {
        platform::CloseSocket(socket);
        errNumber = 0;
        return ExchangeOutcome::ConnectFailure;
    }

    platform::SendData(socket, RequestText(exchange.RequestLine));
    start = platform::GetTickCount();
    do {
        exchange.WaitingStep(exchange.WaitingText);
    } while (!exchange.ReplyWaitEnds(reply) && errNumber <= 0 && !TimedOut(start, exchange.ReplyLimit));
    platform::CloseSocket(socket);
    return errNumber <= 0 && !TimedOut(start, exchange.ReplyLimit) ? ExchangeOutcome::ReplyInTime
                                                                  : ExchangeOutcome::ReplyFailed;
}

}  // namespace online
