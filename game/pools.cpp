/*
 * Slot 0 of each array lies outside the pools' numbering.
 */
#include "game/pools.h"

namespace game {

FloatText FloatTexts[PoolSlots + 1];
Effect Effects[PoolSlots + 1];
Shot Shots[PoolSlots + 1];

}  // namespace game
