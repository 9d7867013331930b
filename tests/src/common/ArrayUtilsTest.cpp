/*
 * Checks the ArrayUtils helpers for shuffling, comparing, filtering, joining and printing, on
 * arrays as well as lists. randomize() draws from the engine's seeded generator and records its
 * draws in the static lastOrder, and the SameOrder variants replay those draws on another
 * container of the same length. The shuffle tests therefore depend on two pieces of shared state,
 * the generator's seed and lastOrder. The remaining helpers are checked by their return values, or
 * by the console for printing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "src/common/ArrayUtils.h"
#include "tests/support/ConsoleCapture.h"

namespace {

using VeskUtils::Common::ArrayUtils;
using Strings = std::vector<std::string>;
using testing::StrEq;
using testing::ThrowsMessage;

class ArrayUtilsTest : public testing::Test {
protected:
    // lastOrder is static and would carry over from one test to the next. The test for a replay
    // without an earlier shuffle needs it empty, whatever ran before.
    void SetUp() override { ArrayUtils::lastOrder.reset(); }
    void TearDown() override { ArrayUtils::lastOrder.reset(); }
};

// One shuffle with a known outcome. The draws are checked apart from the result, so a failure
// shows whether the generator or the swapping has changed.
struct ShuffleCase {
    std::uint64_t seed;
    Strings input;
    // The draws of the engine's generator for this seed, in [0, n).
    std::vector<int> draws;
    // Worked by hand: position i swapped with draws[i], for i = 0 .. n-1.
    Strings expected;
};

// Each draw covers the whole range, not just the positions still to come, so a position can be
// swapped with an earlier one: in the first case draws[2] is 0. Changing that range would alter
// the order that every seed gives.
TEST_F(ArrayUtilsTest, RandomizeSwapsEachPositionWithADrawnOneAndRecordsTheDraws) {
    const ShuffleCase cases[] = {
        // abcd -> bacd -> bdca -> cdba -> cdab
        {42, {"a", "b", "c", "d"}, {1, 3, 0, 2}, {"c", "d", "a", "b"}},
        // abcd -> bacd (then three swaps of a position with itself)
        {7, {"a", "b", "c", "d"}, {1, 1, 2, 3}, {"b", "a", "c", "d"}},
        // abcd -> abcd -> abcd -> abdc -> cbda
        {2024, {"a", "b", "c", "d"}, {0, 1, 3, 0}, {"c", "b", "d", "a"}},
        // abcde -> cbade -> ceadb -> aecdb -> aedcb -> aedbc
        {42, {"a", "b", "c", "d", "e"}, {2, 4, 0, 2, 3}, {"a", "e", "d", "b", "c"}},
        {42, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", " << c.input.size() << " items");
        // Seeded anew for each case, because the generator moves on with each draw and a case
        // would otherwise depend on those before it.
        engine::Random::initState(c.seed);
        Strings items = c.input;
        ArrayUtils::randomize(items);
        // Holds for the empty input too: a shuffle of nothing records an empty order, which is not
        // the same as no order at all.
        ASSERT_TRUE(ArrayUtils::lastOrder.has_value());
        EXPECT_EQ(*ArrayUtils::lastOrder, c.draws);
        EXPECT_EQ(items, c.expected);
    }
}

TEST_F(ArrayUtilsTest, TheSameSeedGivesTheSameOrderForArraysAndLists) {
    const std::array<int, 6> original{1, 2, 3, 4, 5, 6};
    engine::Random::initState(99);
    std::array<int, 6> first = original;
    ArrayUtils::randomize(first);
    // Without this second seeding the list would be shuffled with the draws that follow those of
    // the array.
    engine::Random::initState(99);
    std::vector<int> second(original.begin(), original.end());
    ArrayUtils::randomizeList(second);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), second.begin(), second.end()));
}

TEST_F(ArrayUtilsTest, RandomizeSameOrderReplaysTheRecordedSwaps) {
    // abcd -> dbca (0<->3) -> bdca (1<->0) -> bdac (2<->3) -> bcad (3<->1)
    ArrayUtils::lastOrder = std::vector<int>{3, 0, 3, 1};
    Strings items{"a", "b", "c", "d"};
    ArrayUtils::randomizeSameOrder(items);
    EXPECT_EQ(items, (Strings{"b", "c", "a", "d"}));

    // The first replay leaves lastOrder in place, so the same draws serve again: 0123 -> 3120 ->
    // 1320 -> 1302 -> 1203.
    std::vector<int> list{0, 1, 2, 3};
    ArrayUtils::randomizeListSameOrder(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 0, 3}));
}

// Two containers of different types stay paired when the first is shuffled and the second replays
// its order. Nothing may shuffle in between, as that would overwrite the recorded draws.
TEST_F(ArrayUtilsTest, ReplayingKeepsTwoArraysPaired) {
    for (const std::uint64_t seed : {1u, 5u, 42u, 77u}) {
        engine::Random::initState(seed);
        Strings names{"ana", "ion", "maria", "dan"};
        std::array<int, 4> ages{7, 8, 9, 10};
        ArrayUtils::randomize(names);
        ArrayUtils::randomizeSameOrder(ages);
        const Strings original{"ana", "ion", "maria", "dan"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto at =
                std::find(original.begin(), original.end(), names[i]) - original.begin();
            // Each age was 7 plus the original index of its name. "maria" began at index 2, so
            // wherever the name ends up, the age beside it must be 9.
            EXPECT_EQ(ages[i], 7 + at) << "seed " << seed << " position " << i;
        }
    }
}

// Each message names the function that was called, so the array and list variants are checked
// separately.
TEST_F(ArrayUtilsTest, ReplayFailsBeforeAnyShuffle) {
    std::vector<int> items{1, 2, 3};
    EXPECT_THAT([&] { ArrayUtils::randomizeSameOrder(items); },
                ThrowsMessage<engine::InvalidOperationError>(
                    StrEq("You need to use randomize first to use randomizeSameOrder!")));
    EXPECT_THAT([&] { ArrayUtils::randomizeListSameOrder(items); },
                ThrowsMessage<engine::InvalidOperationError>(
                    StrEq("You need to use randomize first to use randomizeListSameOrder!")));
}

TEST_F(ArrayUtilsTest, ReplayFailsOnAnotherLengthAndLeavesTheItemsAlone) {
    std::array<int, 4> four{1, 2, 3, 4};
    // Records four draws. The replays below then fail once with more items than draws, five, and
    // once with fewer, three.
    ArrayUtils::randomize(four);
    std::array<int, 5> five{1, 2, 3, 4, 5};
    EXPECT_THAT([&] { ArrayUtils::randomizeSameOrder(five); },
                ThrowsMessage<engine::ArgumentError>(StrEq(
                    "The given array needs to be same length as previously randomized array!")));
    // The length is checked before the first swap, so a refused replay changes nothing.
    EXPECT_EQ(five, (std::array<int, 5>{1, 2, 3, 4, 5}));
    std::vector<int> list{1, 2, 3};
    EXPECT_THAT([&] { ArrayUtils::randomizeListSameOrder(list); },
                ThrowsMessage<engine::ArgumentError>(StrEq(
                    "The given list needs to be same length as previously randomized list!")));
}

// A pair of lists with the expected answer of compareArrays in unordered and of
// compareOrderedArrays in ordered.
struct CompareCase {
    std::vector<int> first;
    std::vector<int> second;
    bool unordered;
    bool ordered;
};

TEST_F(ArrayUtilsTest, ComparisonsWithAndWithoutOrder) {
    // {1, 2} and {1, 2, 3} differ in both comparisons although the first is contained in the
    // second. {1, 4} and {1, 2} have the same length but not the same values.
    const CompareCase cases[] = {
        {{1, 2, 3}, {1, 2, 3}, true, true},
        {{1, 2, 3}, {3, 1, 2}, true, false},
        {{1, 1, 2}, {1, 2, 2}, true, false},  // counts are not compared
        {{}, {}, true, true},
        {{1, 2}, {1, 2, 3}, false, false},
        {{1, 4}, {1, 2}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ArrayUtils::ArrayToString(c.first) + " vs " +
                     ArrayUtils::ArrayToString(c.second));
        EXPECT_EQ(ArrayUtils::compareArrays(c.first, c.second), c.unordered);
        EXPECT_EQ(ArrayUtils::compareOrderedArrays(c.first, c.second), c.ordered);
    }
}

TEST_F(ArrayUtilsTest, CommonElementsKeepTheFirstArraysOrderAndRepetitions) {
    // The second container only acts as a filter: 4 stays, both 2s stay, 3 is dropped and 1 stays,
    // although the second lists them in another order.
    EXPECT_EQ(ArrayUtils::getCommonElements(std::vector<int>{4, 2, 2, 3, 1}, std::array{1, 2, 4}),
              (std::vector<int>{4, 2, 2, 1}));
    EXPECT_TRUE(ArrayUtils::getCommonElements(std::vector<int>{1, 2}, std::vector<int>{}).empty());
}

TEST_F(ArrayUtilsTest, HasDuplicates) {
    // The repeated items need not be neighbours, as in a, b, a. An empty list has no duplicates.
    const std::pair<Strings, bool> cases[] = {
        {{"a", "b", "c"}, false}, {{"a", "b", "a"}, true}, {{"x", "x"}, true}, {{}, false}};
    for (const auto& [items, expected] : cases) {
        EXPECT_EQ(ArrayUtils::hasDuplicates(items), expected) << ArrayUtils::ArrayToString(items);
    }
}

TEST_F(ArrayUtilsTest, TextFormsAndConcat) {
    // The default separator is a comma without a space, booleans are written as words, and an
    // empty list gives an empty text.
    EXPECT_EQ(ArrayUtils::ArrayToString(std::array{1, 2, 3}), "1,2,3");
    EXPECT_EQ(ArrayUtils::ArrayToString(Strings{"a", "b"}, " | "), "a | b");
    EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<bool>{true, false}), "true,false");
    EXPECT_EQ(ArrayUtils::ArrayToString(std::vector<int>{}), "");
    EXPECT_EQ(ArrayUtils::Concat(std::array{1, 2}, std::vector<int>{3}),
              (std::vector<int>{1, 2, 3}));
}

TEST_F(ArrayUtilsTest, PrintWritesTheTextToTheConsoleAsInformation) {
    // Has to exist before the print calls, since it collects what is logged while it is alive.
    vesk::test::ConsoleCapture console;
    ArrayUtils::printArray(std::array{1, 2, 3});
    ArrayUtils::printList(Strings{"x", "y"});
    EXPECT_EQ(console.messages(engine::LogType::Log), (Strings{"1,2,3", "x,y"}));
}

}  // namespace
