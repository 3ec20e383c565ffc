// The steps of one frame of the solo and turbo game, apart from the music,
// the pause menu, the crash, Present and the pacing, which the loop runs
// around them.
#pragma once

namespace play {

// From "Go!" on (GameSeconds 3 or more): the ship's movement and, in a frame
// with a cell entry, its crossing step; the food, then the power-up; the
// quarter tick with its speed-up countdown.
void RunSoloRules();

// Every frame: the countdown digit shrinks, the items animate, the stars move
// by StarMode and the floating texts, effects and shots update.
void AnimateSoloFrame();

// The frame into the back page: black, the stars, the food, the coilship, the
// walls and debris over it, the power-up, the effects, the floating texts,
// the food's label and the panels.
void DrawSoloFrame();

// The second tick, after the drawing: the countdown's sounds (its third tick
// shows "Go!" and throws away the keys pressed so far), then from the fourth
// second on the once-per-second rules.
void RunSoloSecondTick();

}  // namespace play
