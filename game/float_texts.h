// Floating score texts: they rise over the arena for 20 frames, blinking.
#pragma once

#include <cstdint>
#include <string>

namespace game {

// Takes the first free record of FloatTexts for Text at (X, Y): X is the
// text's centre less 34 px, Y its top less 40 px. Plays the score sound. With
// no free record nothing happens and no sound plays.
void AddFloatText(int16_t X, int16_t Y, const std::string& Text);

// Where the text of a cell's points goes: x = 16 (column - 1) + 8, y = 16 (row - 1) - 8.
void AddCellFloatText(int16_t Column, int16_t Row, const std::string& Text);

// Every frame: each text rises 1 px and loses a frame of life; at 0 it is gone.
void UpdateFloatTexts();

// In the frames in which the time of day in twentieths of a second is even,
// every text in font 3, centred on X + 34 with its top at Y + 40.
void DrawFloatTexts();

}  // namespace game
