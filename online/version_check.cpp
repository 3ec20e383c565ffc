/*
 * Sends the start-up version question on VersionSocket without drawing anything and compares the
 * bracketed version in the reply with the program's own. Only when they differ does it show the
 * update notice and then the PLAY ANYWAY menu. A failed connection, or a reply that is late or has
 * no marker, returns at once so that start-up goes on.
 */
#include "online/version_check.h"

#include "online/exchange.h"
#include "online/socket_events.h"
#include "platform/tcp_client.h"
#include "screens/choice_menu.h"
#include "screens/input_capture.h"
#include "screens/program_end.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/number_text.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace online {

using namespace support;

namespace {

const std::string VersionMarker = "[Version:";

void Poll(const std::string&) { Wait(0.01f); }  // nothing is drawn: the start-up screen stays

bool HoldsVersionMarker(const std::string& Reply) { return Reply.find(VersionMarker) != std::string::npos; }

// The notice stays until Enter or Escape; a key recorded before it (during
// the start-up screens) ends it after its first frame.
void ShowUpdateNotice() {
    PlaySoundEffect(SelectSound);
    do {
        ClearScreen(0, -1, 0);
        DrawFontTextWrapped(UpdateNoticeText(), 100, 220, 440, 2, -1, 0, SRCPAINT, 0, 0, 1.5f);
        Present();
        // The 0.04 s wait paces the loop while it waits for the key.
        Wait(0.04f);
    } while (screens::LastKeyCode != 13 && screens::LastKeyCode != 27);
    screens::LastKeyCode = 0;
    PlaySoundEffect(SelectSound);
}

}  // namespace

std::string VersionCut(const std::string& Reply) {
    const size_t from = Reply.find(VersionMarker);
    if (from == std::string::npos) return "";
    const size_t to = Reply.find(']', from);
    // The + 1 keeps the closing bracket, so for "x[Version:1.2]y" the cut is "[Version:1.2]".
    return to == std::string::npos ? "" : Reply.substr(from, to - from + 1);
}

std::string UpdateNoticeText() {
    return "A new version of the game is available to download from {BOLD:TRUE}" + ScoreServerHost +
           "{BOLD:FALSE}\r\rYou will need to download the latest version in order to submit your scores online!";
}

Exchange VersionQuestion() {
    Exchange question;
    question.Socket = platform::VersionSocket;
    question.RequestLine = "GET /checkversion HTTP/1.1";
    question.ConnectLimit = 15000;
    question.ReplyLimit = 15000;
    question.WaitingStep = &Poll;
    question.ReplyWaitEnds = &HoldsVersionMarker;
    return question;
}

bool ReplyNamesAnotherVersion(ExchangeOutcome outcome) {
    if (outcome == ExchangeOutcome::ConnectFailure) return false;  // the exchange has reset the number
    if (outcome != ExchangeOutcome::ReplyInTime || !HoldsVersionMarker(VersionReply)) {
        VersionErrNumber = 0;
        return false;
    }
    // The cut is compared whole and case-sensitively, so any extra text before the "]" counts as
    // another version.
    return VersionCut(VersionReply) != VersionMarker + VersionText() + "]";
}

void CheckForUpdates() {
    if (!ReplyNamesAnotherVersion(RunExchange(VersionQuestion()))) return;
    ShowUpdateNotice();
    // Both items are set before the menu reads them; choice 2 is NO.
    screens::MenuOptions.Item[1] = "YES";
    screens::MenuOptions.Item[2] = "NO";
    screens::MenuChoice = screens::ChoiceMenu(screens::MenuOptions, 2, 2, 0, "PLAY ANYWAY?", 0, 0, 0, 0);
    if (screens::MenuChoice == 2) screens::QuitProgram();
    // After YES come a flash, a cleared screen and a one-second wait, and then start-up goes on.
    screens::WhiteFlash();
    ClearScreen(0, 0, 0.04f);
    Wait(1);
}

}  // namespace online
