/*
 * Runs the frame steps that both games share, for ships 1 to ShipsInPlay of the given rules. The
 * loop calls them in order: the rules (only from "Go!"), the animation, the drawing, then the
 * second tick. What a second tick changes is therefore drawn from the next frame on.
 */
#include "play/game_frame.h"

#include "game/coilship_drawing.h"
#include "game/effects.h"
#include "game/field_items.h"
#include "game/float_texts.h"
#include "game/item_drawing.h"
#include "game/ship_movement.h"
#include "game/ship_timers.h"
#include "game/shots.h"
#include "play/arena_drawing.h"
#include "play/game_clock.h"
#include "screens/input_capture.h"
#include "support/display.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace play {

using namespace game;
using namespace support;

void RunGameRules(const GameRules& Rules) {
    for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) RunShipRules(player, Rules);
    FoodStep(Rules);
    PowerUpStep(Rules);
    // QuarterTickDue takes the tick when it answers true, so it is tested once a frame and every
    // ship's quarter rule shares that one tick.
    if (QuarterTickDue())
        for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) QuarterSecondRule(player, Rules);
}

void AnimateGameFrame(const GameRules& Rules, const GameStarField& Field) {
    // Two a frame: from 50 the digit is gone after 25 frames, and it stays at 0 until the next
    // count resets it.
    if (CountZoom > 0) CountZoom = static_cast<int16_t>(CountZoom - 2);
    AnimateItems();
    MoveStars(StarMode, Field);
    UpdateFloatTexts();
    UpdateEffects();
    UpdateShots(1, Rules);
}

void DrawPlayField(const GameRules& Rules, const GameStarField& Field) {
    support::ClearScreen(0, -1, 0);
    DrawStars(Field.DrawOffset);
    DrawFood();
    for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) DrawCoilship(player);
    // After the ships, so walls and debris cover them.
    DrawWallsAndDebris();
    DrawPowerUp();
    DrawEffects();
    if (Rules.ScoresPoints != 0) DrawFloatTexts();
    DrawFoodLabel(1, Rules);
}

void RunGameSecondTick(const GameRules& Rules) {
    if (!SecondTickDue()) return;
    // Ticks 1 and 2 play CountSound and tick 3 GoSound. Each one sets the digit back to 50, so it
    // shrinks again from full size.
    if (GameSeconds >= 1 && GameSeconds <= 3) {
        support::PlaySoundEffect(GameSeconds == 3 ? GoSound : CountSound);
        if (GameSeconds == 3)
            for (int16_t player = 1; player <= Rules.ShipsInPlay; ++player) screens::ClearKeyQueue(player);
        CountZoom = 50;
    } else {
        // From the fourth second on; in a later round of a match also at the
        // ticks into -1 ... 0, its two silent seconds.
        RunSecondRules(Rules);
    }
}

}  // namespace play
