// The one random generator: uniform single-precision fractions in [0, 1).
#include "platform/clock.h"

namespace platform {
namespace {
uint64_t state = 0x853C49E6748FEA9BULL;
}

void SeedRandom(uint64_t seed) {
    // splitmix64 of the seed, so that near seeds give unrelated sequences
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    state = z ^ (z >> 31);
    if (state == 0) state = 1;
}

float Rnd() {
    // xorshift64*, top 24 bits as the fraction: exact in single precision, never 1
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    const uint64_t r = state * 0x2545F4914F6CDD1DULL;
    return static_cast<float>(r >> 40) * (1.0f / 16777216.0f);
}

}  // namespace platform
