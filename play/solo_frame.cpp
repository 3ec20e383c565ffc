/*
 * Binds the shared frame steps to SoloRules and SoloStarField, so the solo loop calls each step
 * without arguments.
 */
#include "play/solo_frame.h"

#include "game/game_rules.h"
#include "play/game_frame.h"
#include "play/game_panels.h"
#include "support/starfield.h"

namespace play {

using namespace game;
using namespace support;

void RunSoloRules() { RunGameRules(SoloRules); }

void AnimateSoloFrame() { AnimateGameFrame(SoloRules, SoloStarField); }

void DrawSoloFrame() {
    DrawPlayField(SoloRules, SoloStarField);
    DrawSoloPanels();
}

void RunSoloSecondTick() { RunGameSecondTick(SoloRules); }

}  // namespace play
