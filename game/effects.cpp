/*
 * Runs a fixed pool of shrinking circle effects. AddEffect fills the first free Effects record.
 * UpdateEffects then takes one pixel off each radius per call. DrawEffects paints whatever is
 * still active, centred on its cell.
 */
#include "game/effects.h"

#include "game/free_slot.h"
#include "game/game_records.h"
#include "game/pools.h"
#include "support/dice_and_geometry.h"
#include "support/display.h"
#include "support/rounding.h"
#include "support/sound_effects.h"
#include "support/sound_files.h"

namespace game {

void AddEffect(int16_t X, int16_t Y, int16_t Kind) {
    Effect* effect = FirstFreeSlot(Effects);
    if (effect == nullptr) return;  // dropped, and silent
    effect->X = X;
    effect->Y = Y;
    effect->Kind = Kind;
    // The radius doubles as the lifetime: shrinking by one per update, a blast lasts 20 updates, a
    // pick-up 10 and a trail 4.
    if (Kind == BlastEffect) {
        support::PlaySoundEffect(support::BlastSound);
        effect->Radius = 20;
    } else if (Kind == PickUpEffect) {
        effect->Radius = 10;
    } else if (Kind == TrailEffect) {
        effect->Radius = 4;
    }
    effect->Active = -1;
}

void UpdateEffects() {
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
        Effect& effect = Effects[slot];
        if (effect.Active != -1) continue;
        // Only records with Active exactly -1 shrink, and one reaching 0 is freed for the next
        // AddEffect.
        if (--effect.Radius == 0) effect.Active = 0;
    }
}

void DrawEffects() {
    using support::FillCircle;
    using support::GFXPage;
    for (int16_t slot = 1; slot <= PoolSlots; ++slot) {
        const Effect& effect = Effects[slot];
        if (effect.Active == 0) continue;
        // Adding 8 to the cell's top-left pixel gives the centre of its 16-pixel cell: cell (1, 1)
        // is centred at (40, 48).
        const auto x = static_cast<int16_t>(CellLeft(effect.X) + 8);
        const auto y = static_cast<int16_t>(CellTop(effect.Y) + 8);
        const int16_t r = effect.Radius;
        // The core radius is half the outer one, rounded half-even: radius 5 gives 2.5, drawn as
        // 2.
        const auto half = support::RoundHalfEven<int16_t>(r * 0.5);
        switch (effect.Kind) {
            case BlastEffect:
                FillCircle(GFXPage, x, y, r, 0x80FFFF);
                FillCircle(GFXPage, x, y, half, 0xFFFFFF);
                break;
            case PickUpEffect: FillCircle(GFXPage, x, y, static_cast<int16_t>(2 * r), 0xFFFFFF); break;
            case TrailEffect: {
                const int32_t outer = (100 + support::Dice(150, 1)) << 8;  // green only
                FillCircle(GFXPage, x, y, r, outer);
                // The core's shade is rolled separately from the outer ring's, so the two flicker
                // independently.
                const int32_t inner = (200 + support::Dice(50, 1)) << 8;
                FillCircle(GFXPage, x, y, half, inner);
                break;
            }
            default: break;
        }
    }
}

}  // namespace game
