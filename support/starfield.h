// The field of 200 stars behind the games and most screens: a 320 x 240 space
// drawn doubled, each star a 2 x 2 dot whose grey level is its speed. The stars
// last from screen to screen; each screen moves them with one of these rules.
#pragma once

#include <cstdint>

namespace support {

struct Star {
    float X = 0;         // 0 to 320
    float Y = 0;         // 0 to 240
    int16_t Speed = 0;   // 1 to 15: how fast and how bright
    int16_t Angle = 0;   // bearing from the centre of motion, clockwise, 0 up
    int16_t Radius = 0;  // distance from the centre of motion
};

inline constexpr int StarCount = 200;
extern Star Stars[StarCount + 1];  // Stars[1] to Stars[200]

// Seeds every star afresh around (160, 120).
void InitStars();

// How far a star moves per frame: its speed / 7.5, at least 1.
double StarStep(const Star& star);

// The fields a star flying outward must stay in.
using StarFieldTest = bool (*)(float x, float y);
bool InsideGameField(float x, float y);   // 0 < x < 320, 0 < y <= 240
bool InsideWholeField(float x, float y);  // 0 <= x <= 320, 0 <= y <= 240, edges included

bool InsideVersusField(float x, float y);  // 16 < x < 304, 0 <= y <= 190

// Where a game's stars fly: the drift rule's edges with the places where a
// star comes back, and the centre and field of the polar rules.
struct GameStarField {
    float Left, Right;       // a drifting star leaves at X <= Left or X >= Right
    float Top, Bottom;       // ... and at Y beyond Top or Bottom
    bool EdgeRowsInside;     // true: a star exactly on Top or Bottom has not left
    int32_t EntryLeft;       // a star coming back at the top or the bottom: X = EntryLeft + Dice(EntryColumns)
    int32_t EntryColumns;
    float LeftEntryX;        // a star gone out at the left comes back at this X (at Left when gone out at the right)
    int32_t EntryRows;       // a star coming back at the left or the right: Y = Dice(EntryRows)
    int16_t CentreX, CentreY;  // the centre of the outward and inward rules
    StarFieldTest Inside;      // the field an outward star must stay in
    int16_t DrawOffset;        // pixels the stars are drawn further down the page
};

// The solo and turbo game's field: the whole 320 x 240 space around (160, 120).
inline constexpr GameStarField SoloStarField{0, 320, 0, 240, false, 0, 320, 320, 240, 160, 120, &InsideGameField, 0};
// The versus game's: x 16 to 304 and y 0 to 190 around (160, 100), which is the
// page's centre once drawn 40 pixels down, as its stars are.
inline constexpr GameStarField VersusStarField{16,  304, 0,   190, true, 16, 287,
                                               302, 190, 160, 100, &InsideVersusField, 40};

// Turning of the polar rules: +1 clockwise, -1 anticlockwise, 0 none.
// direction: 1 up, 2 down, 3 left, 4 right.
void MoveStarDrift(Star& star, int16_t direction, const GameStarField& field = SoloStarField);
void MoveStarOutward(Star& star, int16_t centreX, int16_t centreY, int turning, StarFieldTest inside,
                     int32_t restartSides);
void MoveStarInward(Star& star, int16_t centreX, int16_t centreY, int turning);

// Moves every star with one of the ten motion modes of a game in the game's
// field (restarting an outward star within 100 units of the centre).
void MoveStars(int16_t StarMode, const GameStarField& field = SoloStarField);

// Moves every star outward from (centreX, centreY) within the whole field,
// without turning, and draws it: the starfield of the screens that fly out
// of a centre.
void MoveAndDrawStarsOutward(int16_t centreX, int16_t centreY, int32_t restartSides);

// Draws a star as its 2 x 2 dot on the back page, offset down by offsetY pixels.
void DrawStar(const Star& star, int16_t offsetY);
void DrawStars(int16_t offsetY);

}  // namespace support
