// The music of the games: a random game track, one after another.
#pragma once

namespace play {

// Once a frame: while MusicGrace lasts it counts down; otherwise, when no track
// plays and the music is not paused, one of the game tracks 1 to 3 starts,
// played once, and the music is left alone for the next 10 frames.
void KeepGameMusicGoing();

}  // namespace play
