// The games' pause menu: CONTINUE or QUIT, over the menus' own scenery.
#pragma once

namespace play {

// Opens the pause menu (the caller has seen Escape in LastKeyCode). With
// KeepTrackLooping the music loop timer runs while it is open, so that a game
// track that ends meanwhile starts again. QUIT plays the destruction sound and
// fades the screen and the music out, and the answer is true; CONTINUE, or
// Escape in the menu, gives false and the game goes on with its frame.
bool RunPauseMenu(bool KeepTrackLooping);

}  // namespace play
