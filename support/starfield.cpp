/*
 * Keeps 200 stars in one shared array and moves them by one of ten modes: a straight drift that
 * wraps each star to the opposite edge, or flight outward from or inward to a centre, with or
 * without turning. The polar rules change Radius and Angle and then recompute X and Y from them.
 * Drift changes X and Y alone, so a later polar rule puts each star back at its old polar place.
 * Moving and drawing are separate steps, except in MoveAndDrawStarsOutward.
 */
#include "support/starfield.h"

#include <algorithm>

#include "platform/surface.h"
#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/rounding.h"

namespace support {

using support::Dice;
using support::RoundHalfEven;

// Index 0 is never used; every loop here runs from 1 to StarCount.
Star Stars[StarCount + 1];

namespace {

// X and Y are set from Radius and Angle only here, so each polar rule calls this after changing
// them.
void PlaceAt(Star& star, int16_t centreX, int16_t centreY) {
    const support::IntPoint point = support::PolarPoint(centreX, centreY, star.Radius, star.Angle);
    star.X = point.X;
    star.Y = point.Y;
}

// Clockwise wrapping keeps the angle in 0 to 359 (359 + 2 = 361 becomes 1), anticlockwise in 1 to
// 360 (1 - 1 = 0 becomes 360); a turning of 0 leaves it alone.
void Turn(Star& star, int turning, double step) {
    if (turning > 0) {
        star.Angle = RoundHalfEven<int16_t>(star.Angle + step);
        if (star.Angle >= 360) star.Angle -= 360;
    } else if (turning < 0) {
        star.Angle = RoundHalfEven<int16_t>(star.Angle - step);
        if (star.Angle <= 0) star.Angle += 360;
    }
}

}  // namespace

void InitStars() {
    for (int i = 1; i <= StarCount; ++i) {
        Star& star = Stars[i];
        star.Speed = static_cast<int16_t>(Dice(15, 1));
        star.Angle = static_cast<int16_t>(Dice(360, 1));
        star.Radius = static_cast<int16_t>(Dice(180, 1));
        PlaceAt(star, 160, 120);
    }
}

// Speeds 1 to 7 all give 1, and 15 gives 2. The polar rules add this to whole numbers and round,
// so speeds 1 to 11 move 1 unit and 12 to 15 move 2. Only drift keeps the fraction.
double StarStep(const Star& star) { return std::max(1.0, star.Speed / 7.5); }

// Strict at x 0, x 320 and y 0 but inclusive at y 240, so a star on the bottom row is still
// inside.
bool InsideGameField(float x, float y) { return x > 0 && x < 320 && y > 0 && y <= 240; }
bool InsideWholeField(float x, float y) { return x >= 0 && x <= 320 && y >= 0 && y <= 240; }

bool InsideVersusField(float x, float y) { return x < 304 && x > 16 && y >= 0 && y <= 190; }

// Only a star that wrapped gets a new speed. In the solo field, a star at x 1.0 with speed 15
// drifting left reaches -1.0 and comes back at x 320, the solo LeftEntryX.
void MoveStarDrift(Star& star, int16_t direction, const GameStarField& field) {
    const double step = StarStep(star);
    const auto aboveTop = [&] { return field.EdgeRowsInside ? star.Y < field.Top : star.Y <= field.Top; };
    const auto belowBottom = [&] { return field.EdgeRowsInside ? star.Y > field.Bottom : star.Y >= field.Bottom; };
    const auto entryX = [&] { return static_cast<float>(field.EntryLeft + Dice(field.EntryColumns, 1)); };
    bool left = false;
    switch (direction) {
        case 1:
            star.Y = static_cast<float>(star.Y - step);
            // The comma operator moves the star only when it has left; left keeps that for the
            // speed roll at the end.
            if ((left = aboveTop())) star.X = entryX(), star.Y = field.Bottom;
            break;
        case 2:
            star.Y = static_cast<float>(star.Y + step);
            if ((left = belowBottom())) star.X = entryX(), star.Y = field.Top;
            break;
        case 3:
            star.X = static_cast<float>(star.X - step);
            if ((left = star.X <= field.Left))
                star.X = field.LeftEntryX, star.Y = static_cast<float>(Dice(field.EntryRows, 1));
            break;
        case 4:
            star.X = static_cast<float>(star.X + step);
            if ((left = star.X >= field.Right))
                star.X = field.Left, star.Y = static_cast<float>(Dice(field.EntryRows, 1));
            break;
        default: break;
    }
    if (left) star.Speed = static_cast<int16_t>(Dice(15, 1));
}

// The star is tested after it is placed. When it falls outside inside(), it is reseeded with a
// radius from Dice(restartSides, 1) and a new bearing and speed, then placed again so X and Y
// match.
void MoveStarOutward(Star& star, int16_t centreX, int16_t centreY, int turning, StarFieldTest inside,
                     int32_t restartSides) {
    const double step = StarStep(star);
    star.Radius = RoundHalfEven<int16_t>(star.Radius + step);
    Turn(star, turning, step);
    PlaceAt(star, centreX, centreY);
    if (!inside(star.X, star.Y)) {
        star.Radius = static_cast<int16_t>(Dice(restartSides, 1));
        star.Angle = static_cast<int16_t>(Dice(360, 1));
        star.Speed = static_cast<int16_t>(Dice(15, 1));
        PlaceAt(star, centreX, centreY);
    }
}

// Turns before shrinking, the reverse of the outward rule. Radius 2 at speed 15 shrinks to 0 and
// restarts at 180. Within 30 units, a star also restarts when Dice(10, 1) rolls 1.
void MoveStarInward(Star& star, int16_t centreX, int16_t centreY, int turning) {
    const double step = StarStep(star);
    Turn(star, turning, step);
    star.Radius = RoundHalfEven<int16_t>(star.Radius - step);
    PlaceAt(star, centreX, centreY);
    const int32_t roll = Dice(10, 1);
    if ((roll == 1 && star.Radius <= 30) || star.Radius <= 0) {
        star.Radius = 180;
        star.Angle = static_cast<int16_t>(Dice(360, 1));
        star.Speed = static_cast<int16_t>(Dice(15, 1));
        PlaceAt(star, centreX, centreY);
    }
}

// Modes 5, 7 and 9 fly outward with no, clockwise and anticlockwise turning, and 6, 8 and 10 fly
// inward the same way. Any other mode leaves the stars where they are. Nothing is drawn here.
void MoveStars(int16_t StarMode, const GameStarField& field) {
    const int16_t cx = field.CentreX, cy = field.CentreY;
    for (int i = 1; i <= StarCount; ++i) {
        Star& star = Stars[i];
        switch (StarMode) {
            case 1:
            case 2:
            case 3:
            case 4: MoveStarDrift(star, StarMode, field); break;
            case 5: MoveStarOutward(star, cx, cy, 0, field.Inside, 100); break;
            case 6: MoveStarInward(star, cx, cy, 0); break;
            case 7: MoveStarOutward(star, cx, cy, +1, field.Inside, 100); break;
            case 8: MoveStarInward(star, cx, cy, +1); break;
            case 9: MoveStarOutward(star, cx, cy, -1, field.Inside, 100); break;
            case 10: MoveStarInward(star, cx, cy, -1); break;
            default: break;
        }
    }
}

// Unlike MoveStars, this always tests against the whole field and draws each star right after
// moving it, with no offset.
void MoveAndDrawStarsOutward(int16_t centreX, int16_t centreY, int32_t restartSides) {
    for (int i = 1; i <= StarCount; ++i) {
        MoveStarOutward(Stars[i], centreX, centreY, 0, &InsideWholeField, restartSides);
        DrawStar(Stars[i], 0);
    }
}

// Speed times 0x111111 puts the same value in each colour byte: speed 15 gives 0xFFFFFF and speed
// 1 gives 0x111111. A speed above 15 would carry into the next byte.
void DrawStar(const Star& star, int16_t offsetY) {
    const uint32_t grey = static_cast<uint32_t>(star.Speed) * 0x111111u;
    // Each coordinate is turned into a whole number on its own.
    const int32_t x1 = RoundHalfEven(2.0 * star.X), x2 = RoundHalfEven(2.0 * star.X + 1);
    // Example: X 10.3, Y 5.7 and offset 40 give pixels at x 21 and 22 and at y 51 and 52.
    const int32_t y1 = RoundHalfEven(2.0 * star.Y + offsetY), y2 = RoundHalfEven(2.0 * star.Y + offsetY + 1);
    platform::SetPixel(support::GFXPage, x1, y1, grey);
    platform::SetPixel(support::GFXPage, x2, y1, grey);
    platform::SetPixel(support::GFXPage, x1, y2, grey);
    platform::SetPixel(support::GFXPage, x2, y2, grey);
}

void DrawStars(int16_t offsetY) {
    for (int i = 1; i <= StarCount; ++i) DrawStar(Stars[i], offsetY);
}

}  // namespace support
