/*
 * Holds one generator for the whole process behind one mutex. Every draw goes through nextUInt,
 * which takes the lock; range and uniform shape its output without holding the lock themselves,
 * since the mutex is not recursive.
 */
#include "engine/core/Random.h"

#include <array>
#include <mutex>
#include <random>

namespace engine {
namespace {

// Advances x in place, so successive calls with the same variable give different words.
std::uint64_t splitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

class Generator {
public:
    explicit Generator(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        // The two words come from different inputs to a one-to-one mix, so they cannot both be
        // zero; an all-zero state would yield zeros forever.
        const std::uint64_t a = splitMix64(seed);
        const std::uint64_t b = splitMix64(seed);
        s_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    }

    std::uint32_t next() {
        const std::uint32_t result = rotl(s_[1] * 5, 7) * 9;
        const std::uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 11);
        return result;
    }

private:
    std::array<std::uint32_t, 4> s_{};
};

std::uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

std::mutex g_mutex;

// Built on first use, under the lock its callers hold.
Generator& generator() {
    static Generator shared(entropySeed());
    return shared;
}

}  // namespace

void Random::initState(std::uint64_t seed) {
    std::lock_guard lock(g_mutex);
    generator().reseed(seed);
}

std::uint32_t Random::nextUInt() {
    std::lock_guard lock(g_mutex);
    return generator().next();
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Scaling the 32-bit output by the width keeps the high bits, the generator's best.
    const auto width =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // For a width of 10, an output of 0x80000000 gives offset 5. The 64-bit types hold even the
    // span from the lowest to the highest int.
    const std::uint64_t offset = (static_cast<std::uint64_t>(nextUInt()) * width) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(offset));
}

float Random::uniform(float minInclusive, float maxInclusive) {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both ends be drawn.
    constexpr float kSteps = 16777215.0f;
    // Dropping the low 8 bits leaves 0 to 16777215, which a float holds exactly.
    const auto step = static_cast<float>(nextUInt() >> 8);
    return minInclusive + (maxInclusive - minInclusive) * (step / kSteps);
}

}  // namespace engine
