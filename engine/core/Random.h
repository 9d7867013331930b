#pragma once

#include <cstdint>

namespace engine {

// The engine's shared random source (xoshiro128** seeded through splitmix64). Seeded from the
// system's entropy at start; initState makes every later draw reproducible. Safe from any thread.
class Random {
public:
    static void initState(std::uint64_t seed);
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // A uniform float in [minInclusive, maxInclusive]; the ends may come in either order.
    static float uniform(float minInclusive, float maxInclusive);
    // The next raw 32-bit output of the generator.
    static std::uint32_t nextUInt();
};

}  // namespace engine
