/*
 * Checks a random source that draws integers from a range with both ends included and lets an
 * exchangeable rule reject values. Each ruled draw is repeated until the rule accepts the value,
 * which is then blocked in that rule. The default rule blocks every value drawn until it is reset,
 * while SemiRandom blocks just the previous one. When nothing is left, the randomizer either
 * resets the rule and logs it or throws. Draws come from the engine's global random state, so
 * cases whose expected order depends on chance seed it first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "src/gametoolkit/DefaultRandomRule.h"
#include "src/gametoolkit/Randomizer.h"
#include "src/gametoolkit/SemiRandom.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using testing::StrEq;
using testing::ThrowsMessage;
using VeskUtils::GameUtil::NumberRange;
using VeskUtils::GameUtil::Randomizer;
using VeskUtils::GameUtil::RandomizerRules::DefaultRandomRule;
using VeskUtils::GameUtil::RandomizerRules::SemiRandom;

// Both texts are compared in full with what is logged or thrown, so they have to change together
// with it.
constexpr const char* kResetLine = "No more numbers left, auto reseting!";
constexpr const char* kExhausted = "No more numbers left, should use randomRule.Reset maybe?";

// Returns the values in draw order. Each draw goes through the randomizer's own rule and so
// changes what the next one may return.
std::vector<int> draws(Randomizer& randomizer, int count) {
    std::vector<int> drawn;
    for (int i = 0; i < count; ++i) {
        drawn.push_back(randomizer.getRandom());
    }
    return drawn;
}

class RandomizerTest : public testing::Test {
protected:
    vesk::test::ConsoleCapture console;
};

TEST_F(RandomizerTest, TheDefaultRuleDealsTheWholeRangeBeforeRepeating) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 42u, 1000u}) {
        engine::Random::initState(seed);
        Randomizer randomizer(0, 2, true);
        auto first = draws(randomizer, 3);
        // The order depends on the seed, so only the set of values is compared.
        std::sort(first.begin(), first.end());
        EXPECT_EQ(first, (std::vector<int>{0, 1, 2})) << "seed " << seed;
        // The rule is empty after the third draw, yet no reset has been logged: the reset waits
        // for the next draw.
        EXPECT_FALSE(randomizer.randomRule->hasNumbersLeft());
    }
    EXPECT_EQ(console.count(kResetLine), 0u);
}

TEST_F(RandomizerTest, ExhaustedWithAutoResetLogsTheResetAndDrawsAgain) {
    // Raw draws in [0, 2] for seed 5: 2 0 2 0 2 0 2 0 1 1 ... The rule rejects the repeats of 2
    // and 0 until 1 comes; after the reset nothing is blocked, so 1 may come again at once.
    engine::Random::initState(5);
    Randomizer randomizer(0, 2, true);
    EXPECT_EQ(draws(randomizer, 4), (std::vector<int>{2, 0, 1, 1}));
    EXPECT_EQ(console.messages(engine::LogType::Log), std::vector<std::string>{kResetLine});
    // One value has been drawn since the reset, so 3 - 1 = 2 are left.
    EXPECT_EQ(randomizer.randomRule->getNumbersLeft(), 2);
}

TEST_F(RandomizerTest, ExhaustedWithoutAutoResetFailsUntilReset) {
    Randomizer randomizer(0, 2, false);
    draws(randomizer, 3);
    // Tried twice to show that a failed draw does not reset the rule on its way out.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { randomizer.getRandom(); },
                    ThrowsMessage<engine::InvalidOperationError>(StrEq(kExhausted)));
    }
    randomizer.randomRule->Reset();
    const int drawn = randomizer.getRandom();
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 2);
    EXPECT_EQ(console.count(kResetLine), 0u);
}

TEST_F(RandomizerTest, PlainDrawsLeaveTheRuleAlone) {
    Randomizer randomizer(0, 2, false);
    // One ruled draw blocks one value, which leaves 2 of 3. The plain draws below must not change
    // that number.
    randomizer.getRandom();
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const int drawn = randomizer.getRandom(true);
        // The range is asserted first because the value is used as an array index.
        ASSERT_GE(drawn, 0);
        ASSERT_LE(drawn, 2);
        ++seen[static_cast<std::size_t>(drawn)];
        ASSERT_EQ(randomizer.randomRule->getNumbersLeft(), 2);
    }
    // The blocked value must turn up too, since plain draws do not ask the rule. The chance that
    // one of three values is missing from 300 draws is negligible, so no seed is needed.
    EXPECT_THAT(seen, testing::Each(testing::Gt(0)));
}

TEST_F(RandomizerTest, ASingleValueRangeResetsBeforeEveryDrawAfterTheFirst) {
    Randomizer randomizer(5, 5, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(randomizer.getRandom(true), 5);
    }
    // The plain draws above blocked nothing, so the first ruled draw needs no reset. The other
    // three each find 5 blocked, which makes 3 resets for 4 draws.
    EXPECT_EQ(draws(randomizer, 4), (std::vector<int>{5, 5, 5, 5}));
    EXPECT_EQ(console.count(kResetLine), 3u);
}

TEST_F(RandomizerTest, SemiRandomNeverRepeatsAndNeverRunsOut) {
    // Raw draws in [1, 2] for seed 42: 1 2 1 2 2 2 2 2 2 2 2 1 ...
    engine::Random::initState(42);
    auto pair = Randomizer::CreateRandomizer<SemiRandom>(1, 2, false);
    // The first four raw draws alternate and are accepted; the next seven are all 2, the value
    // just drawn, and are rejected until the 1 comes.
    EXPECT_EQ(draws(pair, 5), (std::vector<int>{1, 2, 1, 2, 1}));

    for (const std::uint64_t seed : {5u, 6u, 7u}) {
        engine::Random::initState(seed);
        auto alternating = Randomizer::CreateRandomizer<SemiRandom>(1, 2, false);
        const auto drawn = draws(alternating, 40);
        for (std::size_t i = 1; i < drawn.size(); ++i) {
            // With only 1 and 2 to draw, 3 minus the previous value is the other one.
            ASSERT_EQ(drawn[i], 3 - drawn[i - 1]) << "seed " << seed << " draw " << i;
        }
    }
    auto five = Randomizer::CreateRandomizer<SemiRandom>(1, 5, false);
    const auto drawn = draws(five, 500);
    // adjacent_find returns the end when no two neighbours are equal. Values may come back later,
    // just not straight away.
    EXPECT_EQ(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end());
    // INT_MAX stands for a supply that does not run out, which is why 500 draws pass without auto
    // reset.
    EXPECT_EQ(five.randomRule->getNumbersLeft(), INT_MAX);
}

// With one value there is nothing else to draw, so the value repeats instead of the draw
// waiting for ever.
TEST_F(RandomizerTest, ASemiRandomDrawOverOneValueRepeatsIt) {
    auto single = Randomizer::CreateRandomizer<SemiRandom>(1, 1, false);
    EXPECT_EQ(draws(single, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(single.randomRule->getLastBlock(), 1);
}

TEST_F(RandomizerTest, ADrawWithAnotherRuleBlocksInThatRule) {
    Randomizer randomizer(0, 1, false);
    DefaultRandomRule other(0, 1);
    // A braced list is evaluated from left to right, so the second draw sees the block left by the
    // first. Two draws use up the passed rule, while the randomizer's own rule still has both
    // values.
    auto drawn = std::vector<int>{randomizer.getRandom(other), randomizer.getRandom(other)};
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
    EXPECT_EQ(other.getNumbersLeft(), 0);
    EXPECT_EQ(randomizer.randomRule->getNumbersLeft(), 2);
}

struct RangeCase {
    const char* made;
    Randomizer randomizer;
    int min;
    int max;
    int numbersLeft;
};

TEST_F(RandomizerTest, ConstructorsAndFactoriesCoverTheRangeTheyAreGiven) {
    const std::array<std::string, 4> four{"a", "b", "c", "d"};
    const std::vector<int> three{7, 8, 9};
    // Arrays and lists give the range of their indices, not of their values: {7, 8, 9} covers 0 to
    // 2. The default rule reports max - min + 1, so -2 to 2 gives 5, and 7 to 3, kept in the order
    // given, gives 3 - 7 + 1 = -3.
    RangeCase cases[] = {
        {"array", Randomizer(four, false), 0, 3, 4},
        {"list", Randomizer(three, false), 0, 2, 3},
        {"min max", Randomizer(-2, 2, false), -2, 2, 5},
        {"array and rule", Randomizer(four, std::make_unique<SemiRandom>(0, 3), false), 0, 3,
         INT_MAX},
        {"range", Randomizer(NumberRange(2, 6), false), 2, 6, 5},
        {"reversed range", Randomizer(NumberRange(7, 3), false), 7, 3, -3},
        {"range and rule", Randomizer(NumberRange(1, 4), std::make_unique<SemiRandom>(1, 4), false),
         1, 4, INT_MAX},
        {"min max and rule", Randomizer(3, 9, std::make_unique<DefaultRandomRule>(3, 9), false), 3,
         9, 7},
        {"factory array", Randomizer::CreateRandomizer<DefaultRandomRule>(four, false), 0, 3, 4},
        {"factory list", Randomizer::CreateRandomizer<SemiRandom>(three, false), 0, 2, INT_MAX},
        {"factory range",
         Randomizer::CreateRandomizer<DefaultRandomRule>(NumberRange(10, 12), true), 10, 12, 3},
        {"factory min max", Randomizer::CreateRandomizer<DefaultRandomRule>(1, 6, true), 1, 6, 6},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.made);
        EXPECT_EQ(c.randomizer.Min(), c.min);
        EXPECT_EQ(c.randomizer.Max(), c.max);
        EXPECT_EQ(c.randomizer.randomRule->getNumbersLeft(), c.numbersLeft);
    }
}

TEST_F(RandomizerTest, ARuleIsRequired) {
    // A null rule is refused at construction rather than at the first draw.
    EXPECT_THROW(Randomizer(0, 3, nullptr, false), engine::ArgumentNullError);
}

TEST(DefaultRandomRule, BlocksCountOnceAndOnlyDrawnValuesUnblock) {
    DefaultRandomRule rule(1, 4);
    // Before any block the last one reads as 0, although 0 lies outside 1 to 4.
    EXPECT_EQ(rule.getLastBlock(), 0);
    rule.removeBlock(3);  // never drawn
    EXPECT_EQ(rule.getNumbersLeft(), 4);
    rule.addBlock(2);
    rule.addBlock(2);
    rule.addBlock(4);
    // The repeated 2 counts once, so 2 and 4 are blocked and 4 - 2 = 2 values are left.
    EXPECT_EQ(rule.getNumbersLeft(), 2);
    EXPECT_EQ(rule.getLastBlock(), 4);
    EXPECT_TRUE(rule.IsBlocked(2));
    rule.removeBlock(2);
    EXPECT_FALSE(rule.IsBlocked(2));
    EXPECT_EQ(rule.getNumbersLeft(), 3);
    rule.Reset();
    EXPECT_EQ(rule.getNumbersLeft(), 4);
    EXPECT_FALSE(rule.IsBlocked(4));
    // Reset lifts the blocks but keeps the memory of the last one.
    EXPECT_EQ(rule.getLastBlock(), 4);
}

TEST(SemiRandom, BlocksOnlyThePreviousDraw) {
    SemiRandom rule(1, 3);
    rule.addBlock(2);
    EXPECT_TRUE(rule.IsBlocked(2));
    EXPECT_FALSE(rule.IsBlocked(1));
    rule.addBlock(3);
    EXPECT_FALSE(rule.IsBlocked(2));
    EXPECT_EQ(rule.getLastBlock(), 3);
    rule.removeBlock(1);  // whatever the value, nothing stays blocked
    EXPECT_FALSE(rule.IsBlocked(3));
    // The last block tells which value was added last, not whether it is still blocked.
    EXPECT_EQ(rule.getLastBlock(), 3);
    EXPECT_TRUE(rule.hasNumbersLeft());
}

}  // namespace
