// The end of a round of a versus match: the destruction check after each
// update, and the round reset that lays the ships out again.
#pragma once

#include <cstdint>

namespace play {

enum class RoundEnd {
    GoesOn,     // both ships still fly
    NextRound,  // a ship was destroyed and the round was reset
    MatchOver,  // a ship has no life left
};

// At the end of each update: when either ship's Speed is 0, the destruction
// sound and the fade from white, a life lost by each destroyed ship, and the
// box "BOTH PLAYERS DESTROYED!", "PLAYER 1 DESTROYED!" or "PLAYER 2
// DESTROYED!" until a key, ending with the white flash. When a ship has no
// life left the music fades out and Winner becomes the other player, or 0
// when neither has a life; otherwise the round is reset.
RoundEnd CheckDestruction(int16_t& Winner);

// A new round in the same arena: the items and the pools gone, GameSeconds at
// -1 (two silent seconds before "2", "1", "Go!"), rows 7 and 19 free again
// inside the border, both ships back at the start with 20 segments, speed 2,
// no weapon, no Ghost Drive and no queued keys. Lives, the speed-up
// countdowns and their pending speed-ups, every other cell of the arena, the
// stars, the clock and the messages carry over. The countdown digit starts
// from nothing, so a round that ended while the last "Go!" was still
// shrinking shows no stray digit.
void ResetRound();

}  // namespace play
