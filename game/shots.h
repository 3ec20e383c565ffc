// The weapon's shots: they fly straight at 8 px a frame, blast solid cells for
// points and cut coilships. A shot is never drawn; only its trail shows.
#pragma once

#include <cstdint>

namespace game {

// Takes the first free record of Shots for a shot on cell (X, Y) flying Dir,
// with the shot sound. With no free record nothing happens and no sound plays.
void FireShot(int16_t X, int16_t Y, int16_t Dir);

// Every frame, each shot of Ships[Player]'s game: it moves 8 px, entering the
// next cell every second frame; off the arena it is gone; on a solid cell it
// blasts the cell free and scores 10 x Speed for Ships[Player]; on a body
// segment of that ship it cuts the ship there. A shot that has just entered
// its cell leaves a trail there.
void UpdateShots(int16_t Player);

// Cuts Ships[Player] at segment K as a shot does: K and the segment behind it
// leave the ship, and every segment further back is marked for cutting at the
// ship's next crossing step.
void ShotHitsSegment(int16_t Player, int16_t K);

// The weapon, at each second tick: while Ships[Player] has shots left, one is
// fired from the cell ahead of its head in its direction. When the last one
// is gone, a white disc at (15, 373) marks the empty weapon in the frame being
// built.
void FireWeapon(int16_t Player);

}  // namespace game
