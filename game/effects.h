// Circle effects on arena cells: a blast, a pick-up flash and a shot's trail,
// each shrinking by a pixel a frame.
#pragma once

#include <cstdint>

namespace game {

inline constexpr int16_t BlastEffect = 1;
inline constexpr int16_t PickUpEffect = 2;
inline constexpr int16_t TrailEffect = 3;

// Takes the first free record of Effects for an effect of Kind on cell (X, Y):
// a blast (radius 20, with the blast sound), a pick-up (10) or a trail (4).
// With no free record nothing happens and no sound plays.
void AddEffect(int16_t X, int16_t Y, int16_t Kind);

// Every frame: each effect's radius shrinks by 1; at 0 it is gone.
void UpdateEffects();

// Every active effect as filled circles on its cell's centre: a blast yellow
// with a white core, a pick-up a white disc of twice its radius, a trail two
// greens rolled anew each frame, so that it flickers.
void DrawEffects();

}  // namespace game
