/*
 * Builds the Socket exchange that score submission and the world tables both run, tests a reply
 * for a marker, and reports a failed exchange by playing the back sound before showing the message
 * box.
 */
#include "online/score_socket.h"

#include "online/waiting_frame.h"
#include "platform/window.h"
#include "screens/modal_screens.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace online {

Exchange SocketExchange(const std::string& RequestLine, const std::string& WaitingText) {
    Exchange exchange;
    exchange.Socket = platform::Socket;
    exchange.RequestLine = RequestLine;
    exchange.ConnectLimit = 10000;
    exchange.ReplyLimit = 10000;
    exchange.WaitingStep = &WaitingFrame;
    exchange.ConnectingText = "CONNECTING...";
    exchange.WaitingText = WaitingText;
    exchange.ReplyWaitEnds = &HoldsAnythingButBlanks;
    return exchange;
}

bool ReplyHolds(const std::string& Reply, const std::string& Marker) { return Reply.find(Marker) != std::string::npos; }

void ReportServerFailure(const std::string& Message) {
    support::PlaySoundEffect(support::BackSound);
    screens::ShowMessageBox(Message, 2, -1);
}

}  // namespace online
