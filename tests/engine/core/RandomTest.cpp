/*
 * Pins down the numbers engine::Random produces and the limits they keep. The generator's state is
 * shared by the whole program, so tests that depend on particular values call initState first and
 * then draw in a fixed order. Exact sequences guard reproducibility, while the remaining tests
 * check bounds, evenness and degenerate ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace {

// Reseeds before drawing, so the result depends on the seed alone and not on what earlier tests
// drew.
std::vector<std::uint32_t> rawDraws(std::uint64_t seed, int count) {
    engine::Random::initState(seed);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(engine::Random::nextUInt());
    }
    return draws;
}

std::vector<int> rangeDraws(std::uint64_t seed, int minInclusive, int maxExclusive, int count) {
    engine::Random::initState(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(engine::Random::range(minInclusive, maxExclusive));
    }
    return draws;
}

// Reference outputs of xoshiro128** whose state is filled by two splitmix64 steps from the seed.
TEST(Random, RawOutputsMatchTheReferenceGenerator) {
    EXPECT_EQ(rawDraws(0, 4),
              (std::vector<std::uint32_t>{3737715805u, 2584255861u, 2876756834u, 3286328325u}));
    EXPECT_EQ(rawDraws(42, 4),
              (std::vector<std::uint32_t>{1776835114u, 4165204688u, 17111135u, 2317295270u}));
}

struct RangeCase {
    std::uint64_t seed;
    int minInclusive;
    int maxExclusive;
    std::vector<int> expected;
};

// The expected values agree with scaling the raw draw to the width of the range: seed 42 first
// gives 1776835114, and 1776835114 * 4 / 2^32 is about 1.65, hence 1. For [-3, 4) the width is 7,
// giving 2.9, hence -3 + 2 = -1.
TEST(Random, RangeDrawsAreReproducibleFromTheSeed) {
    const RangeCase cases[] = {
        {42, 0, 4, {1, 3, 0, 2}},          {42, 0, 5, {2, 4, 0, 2, 3}},
        {7, 0, 4, {1, 1, 2, 3}},           {2024, 0, 4, {0, 1, 3, 0}},
        {42, -3, 4, {-1, 3, -3, 0, 1, 1}}, {1, 1, 3, {1, 1, 1, 1, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " [" << c.minInclusive << ", "
                                        << c.maxExclusive << ")");
        const int count = static_cast<int>(c.expected.size());
        EXPECT_EQ(rangeDraws(c.seed, c.minInclusive, c.maxExclusive, count), c.expected);
        // The second run must repeat the first, which shows that reseeding leaves nothing behind
        // from earlier draws.
        EXPECT_EQ(rangeDraws(c.seed, c.minInclusive, c.maxExclusive, count), c.expected);
    }
}

TEST(Random, EmptyOrReversedRangeGivesItsMinimum) {
    EXPECT_EQ(engine::Random::range(5, 5), 5);
    EXPECT_EQ(engine::Random::range(7, 3), 7);
}

// The width here is 2^32 - 1, too large for an int, so computing it in signed arithmetic would
// overflow. Only the upper end needs checking, as no int lies below INT_MIN.
TEST(Random, WidestRangeStaysInsideItsEnds) {
    engine::Random::initState(3);
    for (int i = 0; i < 1000; ++i) {
        const int drawn = engine::Random::range(INT_MIN, INT_MAX);
        ASSERT_LT(drawn, INT_MAX);
    }
}

TEST(Random, EveryValueOfASmallRangeIsDrawnEvenly) {
    engine::Random::initState(11);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) {
        ++counts[engine::Random::range(0, 6)];
    }
    for (const int count : counts) {
        // Each value is expected 60000 / 6 = 10000 times with a standard deviation of about 91, so
        // 400 leaves more than four deviations.
        EXPECT_NEAR(count, 10000, 400);
    }
}

TEST(Random, UniformFloatsStayBetweenTheEndsAndFillThem) {
    engine::Random::initState(5);
    // Both start outside [2, 4] on the far side, so the first draw replaces them.
    float lowest = 10;
    float highest = 0;
    for (int i = 0; i < 10000; ++i) {
        const float drawn = engine::Random::uniform(2.0f, 4.0f);
        ASSERT_GE(drawn, 2.0f);
        ASSERT_LE(drawn, 4.0f);
        lowest = std::min(lowest, drawn);
        highest = std::max(highest, drawn);
    }
    EXPECT_LT(lowest, 2.01f);
    EXPECT_GT(highest, 3.99f);
    EXPECT_EQ(engine::Random::uniform(3.0f, 3.0f), 3.0f);
    const float reversed = engine::Random::uniform(4.0f, 2.0f);
    EXPECT_TRUE(reversed >= 2.0f && reversed <= 4.0f);
}

}  // namespace
