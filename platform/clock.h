// Counters, clocks and the random generator.
#pragma once

#include <cstdint>

namespace platform {

int64_t QueryPerformanceFrequency();
int64_t QueryPerformanceCounter();

// Milliseconds, 32 bits, wrapping.
uint32_t GetTickCount();

// Seconds since midnight with their fraction, single precision.
float TimeOfDay();

// Seeds the one random generator from the clock (the headless runner's seed
// takes the clock's place).
void RandomizeFromClock();
// A uniform fraction in [0, 1), single precision.
float Rnd();

// Seeds the generator directly (used by the above and by tests).
void SeedRandom(uint64_t seed);

}  // namespace platform
