// The first free record of a pool: a new entry takes it, and is dropped when
// there is none.
#pragma once

#include <cstdint>

#include "game/pools.h"

namespace game {

template <typename Record>
Record* FirstFreeSlot(Record (&Pool)[PoolSlots + 1]) {
    for (int16_t slot = 1; slot <= PoolSlots; ++slot)
        if (Pool[slot].Active == 0) return &Pool[slot];
    return nullptr;
}

}  // namespace game
