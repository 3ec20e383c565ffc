#include "online/score_flow.h"

#include <cstdint>
#include <string>

#include "game/turbo_game.h"
#include "online/exchange.h"
#include "online/final_tally.h"
#include "online/score_socket.h"
#include "online/score_submission.h"
#include "online/score_table.h"
#include "online/socket_events.h"
#include "platform/clock.h"
#include "screens/choice_menu.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "screens/saved_data.h"
#include "screens/scoreboard.h"
#include "screens/text_editor.h"
#include "support/music.h"
#include "support/number_text.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace online {

using screens::MenuChoice;
using screens::MenuOptions;
using support::PlaySoundEffect;

namespace {

// Which games were open before this score.
struct UnlocksBefore {
    int16_t Versus = 0;
    int16_t Turbo = 0;
};

// Asks with every menu flag on and keeps the answer in MenuChoice.
int16_t Ask(int16_t count, int16_t preselected, const std::string& title) {
    MenuChoice = screens::ChoiceMenu(MenuOptions, count, preselected, 0, title, -1, -1, -1, -1);
    return MenuChoice;
}

int16_t AskYesNo(int16_t preselected, const std::string& title) {
    MenuOptions.Item[1] = "YES";
    MenuOptions.Item[2] = "NO";
    return Ask(2, preselected, title);
}

bool RetryWanted() { return AskYesNo(2, "RETRY?") == 1; }

void AnnounceUnlock(const std::string& text) {
    PlaySoundEffect(support::PowerUpSound);
    PlaySoundEffect(support::DriveBySound);
    screens::ShowAnnouncement(text);
}

// The games this score has opened, versus first.
void AnnounceUnlocks(const UnlocksBefore& before) {
    if (screens::IsVersusUnlocked() != 0 && before.Versus == 0) AnnounceUnlock("Versus Game Unlocked!");
    if (screens::IsTurboUnlocked() != 0 && before.Turbo == 0) AnnounceUnlock("Turbo Game Unlocked!");
}

std::string AskName() { return screens::EditText("ENTER YOUR NAME!", 0); }

// The values of one submission: the total and the check and clock values are
// made once per flow; the name and the password may change between attempts.
struct Submission {
    double Total = 0;
    std::string Name;
    std::string Password;
    std::string Check;
    std::string Clock;
};

enum class Next { Attempt, GiveUp };

// The server wants a password for this name, or did not take the one sent:
// the message and the password menu until the player gives one, another
// name, or up.
Next PasswordDialogue(Submission& submission) {
    for (;;) {
        const bool rejected = ReplyHolds(SocketReply, "[BAD_PASSWORD]");
        screens::ShowMessageBox(rejected ? "Your password was not accepted for this username!"
                                       : "A password is needed to submit scores with this username!",
                              2, -1);
        MenuOptions.Item[1] = rejected ? "RE-ENTER PASSWORD" : "ENTER PASSWORD";
        MenuOptions.Item[2] = "USE ANOTHER NAME";
        MenuOptions.Item[3] = "QUIT";
        switch (Ask(3, 1, "")) {
            case 1:
                submission.Password = screens::EditText("ENTER YOUR PASSWORD!", -1);
                if (submission.Password.empty()) continue;  // the same reply: the same message and menu
                SocketReply.clear();
                return Next::Attempt;
            case 2: {
                // Escape keeps the name the score went under.
                const std::string name = AskName();
                if (name.empty()) continue;
                submission.Name = name;
                SocketReply.clear();
                return Next::Attempt;
            }
            default:  // QUIT or Escape
                SocketReply.clear();
                return Next::GiveUp;
        }
    }
}

enum class Outcome { Submitted, GaveUp };

// Attempts until the score is taken or the player gives up; every attempt is
// a whole new exchange.
Outcome Submit(Submission& submission) {
    for (;;) {
        const std::string request = SubmissionRequestLine(submission.Name, support::NumberText(submission.Total),
                                                          submission.Check, submission.Clock, game::TurboGame,
                                                          submission.Password);
        const ExchangeOutcome outcome = RunExchange(SocketExchange(request, "SENDING..."));
        if (outcome == ExchangeOutcome::ConnectFailure) {
            ReportServerFailure(ConnectFailedText);
            if (RetryWanted()) continue;
            return Outcome::GaveUp;
        }
        if (outcome == ExchangeOutcome::ReplyInTime && ReplyHolds(SocketReply, "[SCORES_RECEIVED]")) {
            SocketReply.clear();
            return Outcome::Submitted;
        }
        SocketErrNumber = 0;
        PlaySoundEffect(support::BackSound);
        if (ReplyHolds(SocketReply, "[WRONG_VERSION]")) {
            SocketReply.clear();
            screens::ShowMessageBox(NewerVersionText, 2, -1);
            return Outcome::GaveUp;
        }
        if (ReplyHolds(SocketReply, "[BAD_PASSWORD]") || ReplyHolds(SocketReply, "[USERNAME_REQUIRES_PASSWORD]")) {
            if (PasswordDialogue(submission) == Next::Attempt) continue;
            return Outcome::GaveUp;
        }
        SocketReply.clear();
        screens::ShowMessageBox(CommunicationFailedText, 2, -1);
        if (RetryWanted()) continue;
        return Outcome::GaveUp;
    }
}

}  // namespace

void RecordFinalScore(double Score) {
    screens::LastKeyCode = 0;
    screens::PendingKeyAscii = 0;
    const UnlocksBefore before{screens::IsVersusUnlocked(), screens::IsTurboUnlocked()};
    PlaySoundEffect(support::PowerUpSound);
    ShowFinalScore(Score);  // the total from here on

    // Strictly above the tenth entry: an equal score does not enter.
    std::string name;
    screens::HighScoreEntry& tenth = screens::SaveData.HighScores[screens::HighScoreCount];
    if (Score > tenth.Score) {
        name = AskName();
        if (!name.empty()) {
            tenth = {name, Score};
            screens::SortHighScores();
        }
    }

    support::StopMusic();
    support::PlayMusic(support::TrackFile(support::ThemeTrack), -1, -1);
    ShowScoreTable(Score, 0, name, "bestscores");

    if (AskYesNo(1, "SUBMIT SCORE ONLINE?") != 1) {
        screens::FadeOutScreenAndMusic();
        AnnounceUnlocks(before);
        return;
    }
    // A name asked for here goes with the submission only, not into the table.
    if (name.empty()) name = AskName();
    if (name.empty()) {
        screens::FadeOutScreenAndMusic();
        return;
    }

    Submission submission;
    submission.Total = Score;
    submission.Name = name;
    submission.Clock = ClockValue(platform::TimeOfDay());
    submission.Check = CheckValue(support::NumberText(Score));
    if (Submit(submission) == Outcome::GaveUp) return;

    PlaySoundEffect(support::ScoreSound);
    screens::ShowMessageBox("Score submitted!", 2, -1);
    ShowScoreTable(Score, -1, submission.Name, "topplayers");
    screens::FadeOutScreenAndMusic();
    AnnounceUnlocks(before);
}

}  // namespace online
