/*
 * Ends a versus round. CheckDestruction treats a Speed of 0 as a destroyed ship, takes a life from
 * each destroyed ship and shows the matching box. It then either settles the winner or calls
 * ResetRound. ResetRound clears the items and the pools, frees the start rows and lays both ships
 * out again.
 */
#include "play/versus_round.h"

#include "game/arena.h"
#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/pools.h"
#include "play/game_clock.h"
#include "screens/input_capture.h"
#include "screens/modal_screens.h"
#include "support/music.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace play {

using namespace game;

namespace {

const char* DestructionText(bool first, bool second) {
    if (first && second) return "BOTH PLAYERS DESTROYED!";
    return first ? "PLAYER 1 DESTROYED!" : "PLAYER 2 DESTROYED!";
}

}  // namespace

RoundEnd CheckDestruction(int16_t& Winner) {
    // ResetRound puts Speed back to 2, so the same crash is not counted again in the next frame.
    const bool first = Ships[1].Speed == 0, second = Ships[2].Speed == 0;
    if (!first && !second) return RoundEnd::GoesOn;
    support::PlaySoundEffect(support::NukeSound);
    screens::FadeFromWhite();
    if (first) Ships[1].Lives = static_cast<int16_t>(Ships[1].Lives - 1);
    if (second) Ships[2].Lives = static_cast<int16_t>(Ships[2].Lives - 1);
    screens::ShowMessageBox(DestructionText(first, second), 2, -1);  // the key that closes it is not used
    const bool firstOut = Ships[1].Lives <= 0, secondOut = Ships[2].Lives <= 0;
    if (firstOut || secondOut) {
        support::FadeOutMusic(50, 0, 5, 0);
        // Both ships out gives 0, a tie. Only player 1 out gives 2.
        Winner = static_cast<int16_t>(firstOut && secondOut ? 0 : firstOut ? 2 : 1);
        return RoundEnd::MatchOver;
    }
    // The reset runs only while both ships still have lives; when the match is over the field is
    // left as it is.
    ResetRound();
    return RoundEnd::NextRound;
}

void ResetRound() {
    for (FieldItem* item : {&PowerUp, &Food}) {
        item->Active = 0;
        item->Fade = 0;
    }
    GameSeconds = -1;
    CountZoom = 0;
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
        Shots[slot].Active = 0;
        Effects[slot].Active = 0;
        FloatTexts[slot].Active = 0;
    }
    // The rows are freed before any segment is laid, because LayOutStartSegments with -1 places
    // the ships on them.
    for (const int16_t row : VersusRules.StartRows) ClearStartRow(row);
    for (int16_t player = 1; player <= ShipCount; ++player) {
        Ship& ship = Ships[player];
        ship.WeaponTime = 0;
        ship.GhostTime = 0;
        ship.Speed = 2;
        // Steering keys pressed during the crash are dropped so they do not turn the new ship.
        screens::ClearKeyQueue(player);
        LayOutStartSegments(player, -1);  // on the rows just cleared
    }
}

}  // namespace play
