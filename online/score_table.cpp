#include "online/score_table.h"

#include "game/game_records.h"
#include "online/exchange.h"
#include "online/score_socket.h"
#include "online/score_table_reply.h"
#include "online/score_table_rows.h"
#include "online/socket_events.h"
#include "platform/clock.h"
#include "screens/input_capture.h"
#include "screens/saved_data.h"
#include "screens/screen_furniture.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/rounding.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"
#include "support/starfield.h"

namespace online {

using namespace support;

namespace {

struct TableName {
    const char* Key;
    const char* Name;
};
constexpr TableName TableNames[] = {{"topplayers", "TOP PLAYERS"},
                                    {"bestscores", "BEST SCORES"},
                                    {"besttotals", "BEST TOTALS"},
                                    {"latestscores", "LATEST SCORES"}};

// Fetches a world table into Rows. A failure plays the back sound and shows
// its message; the socket is then closed, SocketReply empty and
// SocketErrNumber 0 as after every path.
bool FetchWorldTable(const std::string& TableKey, TableRowList& Rows) {
    const ExchangeOutcome outcome =
        RunExchange(SocketExchange("GET /vorquill_highscores.php?&table=" + TableKey + " HTTP/1.1", "WAITING..."));
    if (outcome == ExchangeOutcome::ConnectFailure) {
        ReportServerFailure(ConnectFailedText);
        return false;
    }
    const bool read = outcome == ExchangeOutcome::ReplyInTime && ReplyHolds(SocketReply, "[SCORES]") &&
                      ReadTableRows(SocketReply, Rows);
    const bool newerVersion = !read && ReplyHolds(SocketReply, "[WRONG_VERSION]");
    SocketReply.clear();
    if (read) return true;
    SocketErrNumber = 0;
    ReportServerFailure(newerVersion ? NewerVersionText : CommunicationFailedText);
    return false;
}

void DrawTableFrame(const std::string& title, const TableRowList& rows, double HighlightScore,
                    const std::string& HighlightName) {
    ClearScreen(0, -1, 0);
    support::MoveAndDrawStarsOutward(160, 90, 50);
    const double total = DrawTableRows(rows, HighlightScore, HighlightName);
    if (total > 0) DrawTableTotal(total);
    screens::DrawScreenBars();
    DrawFontTextCentered(title, 1, 5, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 20, 30);
    // Shown for the half second around each whole second of the clock.
    if (RoundHalfEven<int64_t>(static_cast<double>(platform::TimeOfDay()) * 2) % 2 == 0)
        DrawFontTextCentered("- PRESS KEY -", 1, 455, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 10, 10);
    Present();
}

bool ClosingKey(int32_t key) { return key == 13 || key == 27 || key == 32; }  // Enter, Escape, Space

}  // namespace

std::string ScoreTableTitle(int16_t Online, const std::string& TableKey) {
    std::string name;
    for (const TableName& table : TableNames)
        if (TableKey == table.Key) name = table.Name;
    return (Online != 0 ? "WORLD " : "YOUR ") + name;
}

void ShowScoreTable(double HighlightScore, int16_t Online, const std::string& HighlightName,
                    const std::string& TableKey) {
    support::InitStars();
    const std::string title = ScoreTableTitle(Online, TableKey);
    TableRowList rows;
    if (Online != 0) {
        if (!FetchWorldTable(TableKey, rows)) return;
    } else {
        for (int16_t row = 1; row <= TableRowCount; ++row) rows[row] = screens::SaveData.HighScores[row];
    }
    // A fresh starfield after the waiting frames; the game state is rebuilt
    // as for a new solo game on the way.
    game::ResetGame(0);

    BeginFrames();
    // A closing key already waiting closes the table after its first frame.
    do {
        DrawTableFrame(title, rows, HighlightScore, HighlightName);
        EndFrame(0.01);
    } while (!ClosingKey(screens::LastKeyCode));
    screens::LastKeyCode = 0;
    PlaySoundEffect(SelectSound);
}

}  // namespace online
