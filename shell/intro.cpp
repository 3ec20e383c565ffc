#include "shell/intro.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "support/sound_files.h"
#include "support/starfield.h"
#include "platform/surface.h"
#include "screens/input_capture.h"
#include "screens/screen_furniture.h"
#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "support/layout_text.h"
#include "support/music.h"
#include "support/rounding.h"
#include "support/sound_effects.h"

namespace shell {

using namespace support;
using namespace screens;

namespace {

constexpr double IntroFramePeriod = 0.04;

// Only the first 25 stars drift behind the intro; the rest keep what they hold.
constexpr int IntroStarCount = 25;

// The giant ship: Tiles rows of its head facing left and right and of a body
// piece, each 16 x 16 sprite stretched to 240 x 240 with its top at y 120.
constexpr int16_t HeadLeftRow = 14;
constexpr int16_t HeadRightRow = 15;
constexpr int16_t BodyRow = 16;
constexpr int32_t ShipPieceSize = 240;
constexpr int32_t ShipTop = 120;
constexpr int16_t ShipBodyPieces = 10;

// The flights move 80 pixels a frame; the splash shows while the flight's
// counter is past (first flight) or up to (return flight) this mark.
constexpr int16_t FlightStep = 80;
constexpr int16_t FlightEnd = 3520;
constexpr int16_t SplashMark = 660;

// The ten story pages, their lines joined by carriage returns.
constexpr std::string_view StoryPages[10 + 1] = {
    "",
    "There is no war so cold as\r"
    "that fought in the depths of\r"
    "interstellar space.",

    "The arms race lasted many\r"
    "hundreds of years, sporadic\r"
    "outbursts of pitched battle\r"
    "between the stars scattering\r"
    "the airless void with the\r"
    "detritus of death.",

    "And then, it was over.",

    "But a new hazard had arisen\r"
    "in the wake of the war...",

    "The heavens were littered\r"
    "with the debris of conflict.",

    "Ruined hulks and yawning,\r"
    "derelict space-stations\r"
    "drifted haphazardly along\r"
    "dangerously unpredictable\r"
    "orbits above living worlds,\r"
    "while star-killing\r"
    "superweapons slept uneasily\r"
    "in the cold reaches of space.",

    "And so we created the\r"
    "coilships.",

    "Massive self-aware robotic\r"
    "vessels wove through the\r"
    "skies, consuming and\r"
    "processing the waste of a\r"
    "fruitless conflict.",

    "And as they fed, so they\r"
    "grew...",

    "And alone in the darkness,\r"
    "they began to think.",
};

// The phases: 0 the first flash, 1 the first flight, 2 the splash held,
// 3 the return flight, 4 a pause, 5 to 14 the story pages, 15 the music
// fading, 16 the credits; 17 ends the intro.
constexpr int16_t FirstStoryPhase = 5;
constexpr int16_t LastStoryPhase = 14;
constexpr int16_t FadePhase = 15;
constexpr int16_t CreditsPhase = 16;
constexpr int16_t IntroOver = 17;

// A new height in the intro's band (20 to 239) and a new speed.
void NewStarHeightAndSpeed(support::Star& star) {
    star.Y = static_cast<float>(Dice(220, 1) + 19);
    star.Speed = static_cast<int16_t>(Dice(15, 1));
}

// The intro's dot sits at the star's doubled position rounded as a whole, so
// it is always a solid 2 x 2 block; the games' rule rounds the dot's far edge
// on its own. Handing DrawStar the rounded corner gives the intro's block.
void DrawIntroStar(const support::Star& star) {
    support::Star dot = star;
    dot.X = static_cast<float>(RoundHalfEven(2.0 * star.X)) / 2.0f;
    dot.Y = static_cast<float>(RoundHalfEven(2.0 * star.Y)) / 2.0f;
    support::DrawStar(dot, 0);
}

// Stars 1 to 25 drift left, at least one unit a frame, and come back at the
// right edge when they pass the left one.
void MoveAndDrawIntroStars() {
    for (int i = 1; i <= IntroStarCount; ++i) {
        support::Star& star = support::Stars[i];
        star.X = static_cast<float>(star.X - Clamp(star.Speed / 7.5, 1, NotGiven));
        if (star.X < 0) {
            star.X = 320;  // drawn just off the page; it shows from the next frame
            NewStarHeightAndSpeed(star);
        }
        DrawIntroStar(star);
    }
}

void DrawShipPiece(int32_t left, int16_t row) {
    const int32_t sourceY = 16 * row;
    platform::StretchBlt(GFXPage, left, ShipTop, ShipPieceSize, ShipPieceSize, Tiles, 16, sourceY, 16, 16, SRCAND);
    platform::StretchBlt(GFXPage, left, ShipTop, ShipPieceSize, ShipPieceSize, Tiles, 0, sourceY, 16, 16, SRCPAINT);
}

// The head at headLeft, then body pieces 1 to 10 each bodyStep further along.
void DrawGiantShip(int32_t headLeft, int16_t headRow, int32_t bodyStep) {
    DrawShipPiece(headLeft, headRow);
    for (int16_t i = 1; i <= ShipBodyPieces; ++i) DrawShipPiece(headLeft + bodyStep * i, BodyRow);
}

// The logo splash ORed over everything drawn so far.
void DrawLogoSplash() { DrawBackdrop(2, SRCPAINT, 0, 0, 0, 0, 0); }

int16_t StoryPageLength(int16_t page) { return static_cast<int16_t>(StoryPages[page].size()); }

// The first `counter` characters of a page (a carriage return counts as one),
// in a block whose top comes from the whole page's lines so it keeps its place.
void TypeStoryPage(int16_t page, int16_t counter) {
    const std::string text(StoryPages[page]);
    const int32_t lines = DrawFontTextWrapped(text, 180, 240, 300, 2, -1, 0, 0, 0, 0, 1.5f, 0, 0);
    const auto shown = static_cast<size_t>(Clamp(counter, NotGiven, StoryPageLength(page)));
    DrawFontTextWrapped(text.substr(0, shown), 180, 240 - 7 * lines, 300, 2, 0, 0, SRCPAINT, 0, 0, 1.5f, 0, 0);
}

void DrawCredits() {
    DrawFontTextCentered("Drelmont Presents", 2, 225, SRCPAINT, SRCAND, 0, NotGiven, 0, -1, 20, 20);
    DrawFontTextCentered("With Special Thanks To Tovikan, Selvaine,", 2, 255, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 0,
                         0);
    DrawFontTextCentered("And Brannoch For Pewtrix...", 2, 270, SRCPAINT, SRCAND, 0, NotGiven, 0, 0, 0, 0);
}

// One frame's work of the current phase, with its hand-over to the next.
void IntroStep(int16_t& Phase, int16_t& Counter) {
    switch (Phase) {
        case 0:
            // The flash's hold counts in this frame's time: the frame overruns
            // its period and the next one follows at once.
            WhiteFlash();
            PlaySoundEffect(DriveBySound);
            Phase = 1;
            break;
        case 1:
            if (Counter >= SplashMark) DrawLogoSplash();
            DrawGiantShip(640 - Counter, HeadLeftRow, ShipPieceSize);
            Counter += FlightStep;
            if (Counter >= FlightEnd) {
                Counter = 0;
                Phase = 2;
                PlaySoundEffect(ScoreSound);
            }
            break;
        case 2:
            DrawLogoSplash();
            Counter += 1;
            if (Counter == 40) {
                Counter = 0;
                Phase = 3;
                WhiteFlash();
                PlaySoundEffect(DriveBySound);
            }
            break;
        case 3:
            if (Counter <= SplashMark) DrawLogoSplash();
            DrawGiantShip(Counter - ShipPieceSize, HeadRightRow, -ShipPieceSize);
            if (Counter == 400) PlaySoundEffect(EatSound);
            Counter += FlightStep;
            if (Counter >= FlightEnd) {
                Counter = 0;
                Phase = 4;
            }
            break;
        case 4:
            Counter += 1;
            if (Counter == 40) {
                Counter = 1;
                Phase = FirstStoryPhase;
                PlayMusic(TrackFile(ThemeTrack), -1, -1);  // a looping theme, restarted by the loop timer
            }
            break;
        case FadePhase:
            SetMusicVolume(static_cast<int16_t>(50 - Counter));
            Counter += 1;
            if (Counter == 26) {
                Counter = 0;
                Phase = CreditsPhase;
            }
            break;
        case CreditsPhase:
            DrawCredits();
            Counter += 1;
            if (Counter <= 25) {
                SetMusicVolume(static_cast<int16_t>(25 - Counter));
            } else if (Counter == 26) {
                StopMusic();
            }
            if (Counter == 100) {
                Counter = 0;
                Phase = IntroOver;
            }
            break;
        default:
            if (Phase >= FirstStoryPhase && Phase <= LastStoryPhase) {
                const int16_t page = static_cast<int16_t>(Phase - 4);
                TypeStoryPage(page, Counter);
                Counter += 1;
                if (Counter == StoryPageLength(page) + 50) {
                    Counter = 1;
                    Phase += 1;
                }
            }
            break;
    }
}

}  // namespace

void PlayIntro() {
    int16_t Phase = 0;
    int16_t Counter = 0;

    LastKeyCode = 0;  // a key pressed before the intro is forgotten
    for (int i = 1; i <= IntroStarCount; ++i) {
        support::Star& star = support::Stars[i];
        star.X = static_cast<float>(Dice(320, 1));
        NewStarHeightAndSpeed(star);
    }
    BeginFrames();

    for (;;) {
        ClearScreen(0, -1, 0);
        MoveAndDrawIntroStars();
        IntroStep(Phase, Counter);
        DrawScreenBars();
        Present();
        EndFrame(IntroFramePeriod);
        if (LastKeyCode == 13 || LastKeyCode == 27 || Phase == IntroOver) break;
    }

    ClearScreen(0, 0, 0.04f);  // the black flash
    StopMusic();
    SetMusicVolume(50);
}

}  // namespace shell
