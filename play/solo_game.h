// The solo and turbo game: one ship, one life and a score, from a new arena
// to the hand-over of the score.
#pragma once

namespace play {

// Plays one game: a new arena and its build-in, the countdown, play until the
// ship crashes or the player quits from the pause menu, and then, with points,
// the score flow. The turbo game is this game with TurboGame set: its frames
// last 0.02 s instead of 0.03 s.
void RunSoloGame();

}  // namespace play
