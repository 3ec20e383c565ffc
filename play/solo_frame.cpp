#include "play/solo_frame.h"

#include "game/coilship_drawing.h"
#include "game/effects.h"
#include "game/field_items.h"
#include "game/float_texts.h"
#include "game/game_records.h"
#include "game/game_rules.h"
#include "game/item_drawing.h"
#include "game/ship_movement.h"
#include "game/ship_timers.h"
#include "game/shots.h"
#include "play/arena_drawing.h"
#include "play/game_clock.h"
#include "play/game_panels.h"
#include "screens/input_capture.h"
#include "support/display.h"
#include "support/sound_effects.h"
#include "support/starfield.h"

namespace game {

void RunSoloRules() {
    MoveSegments(1);
    if (CellCrossed[1] != 0) CrossingStep(1);
    FoodStep(SoloRules);
    PowerUpStep(SoloRules);
    if (QuarterTickDue()) QuarterSecondRule(1);
}

void AnimateSoloFrame() {
    if (CountZoom > 0) CountZoom = static_cast<int16_t>(CountZoom - 2);
    AnimateItems();
    MoveStars(StarMode);
    UpdateFloatTexts();
    UpdateEffects();
    UpdateShots(1);
}

void DrawSoloFrame() {
    support::ClearScreen(0, -1, 0);
    DrawStars(0);
    DrawFood();
    DrawCoilship(1);
    DrawWallsAndDebris();
    DrawPowerUp();
    DrawEffects();
    DrawFloatTexts();
    DrawFoodLabel(1);
    DrawSoloPanels();
}

void RunSoloSecondTick() {
    if (!SecondTickDue()) return;
    if (GameSeconds >= 1 && GameSeconds <= 3) {
        support::PlaySoundEffect(GameSeconds == 3 ? "vqdat\\sfx\\countB.dat" : "vqdat\\sfx\\countA.dat");
        if (GameSeconds == 3) shell::ClearKeyQueue(1);
        CountZoom = 50;
    } else if (GameSeconds >= 4) {
        RunSecondRules(1, SoloRules);
    }
}

}  // namespace game
