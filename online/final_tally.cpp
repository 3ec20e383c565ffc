#include "online/final_tally.h"

#include <algorithm>
#include <string>

#include "game/arena.h"
#include "game/turbo_game.h"
#include "platform/clock.h"
#include "screens/input_capture.h"
#include "screens/screen_furniture.h"
#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/keys.h"
#include "support/layout_text.h"
#include "support/number_text.h"
#include "support/rounding.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"
#include "support/starfield.h"

namespace online {

using namespace support;
using game::DifficultyBonus;
using game::TurboGame;

namespace {

constexpr int32_t VK_RETURN = 13;

// Where the counting stands.
struct Tally {
    int32_t Shown = 0;        // the number under "Your Score"
    bool Done = false;        // the count has reached the score and the total is shown
    bool EnterHeld = false;   // Enter was down when the count ended and has not been released since
};

void DrawLine(const std::string& text, int32_t y) {
    DrawFontTextCentered(text, 1, y, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 10, 10);
}

void DrawTallyFrame(double score, const Tally& tally) {
    const bool turbo = TurboGame != 0;
    ClearScreen(0, -1, 0);
    support::MoveAndDrawStarsOutward(160, 120, 100);
    screens::DrawScreenBars();
    DrawFontTextCentered("Game Over", 1, 5, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 30, 30);
    if (tally.Done) {
        // The pieces of the sum: the game's score as it came, then the bonuses.
        DrawLine("SCORE: {FONT:3}" + NumberText(score), turbo ? 145 : 160);
        DrawLine("DIFFICULTY BONUS: {FONT:5}+" + NumberText(DifficultyBonus) + "%", turbo ? 160 : 175);
        if (turbo) DrawLine("TURBO BONUS: {FONT:5}+" + NumberText(TurboBonus) + "%", 175);
    }
    DrawFontTextCentered("Your Score", 1, 200, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 20, 20);
    DrawFontTextCentered(NumberText(tally.Shown), 3, 230, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 30, 30);
    if (tally.Done && Floor<int64_t>(platform::TimeOfDay()) % 2 == 1) DrawLine("- Press Key -", 455);
}

// One step of the count, or the total once the count has reached the score.
void UpdateTally(double score, Tally& tally) {
    if (tally.Shown < score) {
        const int32_t step = IsKeyDown(VK_RETURN) ? 15 : 5;
        tally.Shown = RoundHalfEven<int32_t>(Clamp(static_cast<double>(tally.Shown) + step, 0, score));
        PlaySoundEffect(MoveSound);
    } else if (!tally.Done) {
        PlaySoundEffect(PowerUpSound);
        PlaySoundEffect(ScoreSound);
        tally.Shown = TalliedTotal(score);
        tally.Done = true;
        screens::LastKeyCode = 0;
        screens::PendingKeyAscii = 0;
        tally.EnterHeld = IsKeyDown(VK_RETURN) != 0;
    }
}

}  // namespace

int32_t TalliedTotal(double Score) {
    const double bonus = DifficultyBonus + (TurboGame != 0 ? TurboBonus : 0);
    // A score near the largest total with up to 135 % on top stops at the
    // largest total; a bonus beyond that on its own takes the sum there anyway.
    return AddPoints(Score, std::min((Score / 100) * bonus, MostPoints));
}

void ShowFinalScore(double& Score) {
    Tally tally;
    BeginFrames();
    for (;;) {
        // Each frame shows the state it starts with, then moves it on.
        DrawTallyFrame(Score, tally);
        UpdateTally(Score, tally);
        // Any key but a held Enter is dropped at once; a release ends the hold.
        if (IsKeyDown(VK_RETURN) == 0) {
            screens::LastKeyCode = 0;
            tally.EnterHeld = false;
        }
        Present();
        EndFrame(0.01);
        // The key handler records a fresh Enter during the frame's wait.
        if (tally.Done && screens::LastKeyCode == VK_RETURN && !tally.EnterHeld) break;
    }
    screens::LastKeyCode = 0;
    Score = tally.Shown;
    PlaySoundEffect(SelectSound);
    screens::WhiteFlash();
}

}  // namespace online
