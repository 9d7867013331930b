/*
 * Pins down an integer range type: which of its two ends count under each comparison method, how
 * it lists its values, what it refuses, and how it is written as text and read from JSON. The
 * cases are independent of each other and share no fixture. Refusals are checked by exception type
 * and exact message, so a reworded message fails here too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "src/gametoolkit/NumberRange.h"

namespace {

using VeskUtils::GameUtil::NumberRange;
using Method = NumberRange::ComparisonMethod;

struct VerifyCase {
    int nr;
    Method method;
    bool expected;
};

TEST(NumberRange, VerifyIncludesTheEndsTheMethodNames) {
    const NumberRange range(2, 4);
    // With ends 2 and 4, the value 3 lies strictly inside and passes even under EQ_NONE, while 2
    // and 4 tell the four methods apart.
    const VerifyCase cases[] = {
        {2, Method::EQ_MIN_ONLY, true}, {4, Method::EQ_MIN_ONLY, false},
        {3, Method::EQ_MIN_ONLY, true}, {2, Method::EQ_MAX_ONLY, false},
        {4, Method::EQ_MAX_ONLY, true}, {2, Method::EQ_NONE, false},
        {3, Method::EQ_NONE, true},     {4, Method::EQ_NONE, false},
        {2, Method::EQ, true},          {4, Method::EQ, true},
        {1, Method::EQ, false},         {5, Method::EQ, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(range.verify(c.nr, c.method), c.expected)
            << c.nr << " method " << static_cast<int>(c.method);
    }
}

TEST(NumberRange, AReversedRangeListsAscendingButVerifiesAsGiven) {
    // min() and max() keep the order given, so verify would need a number that is at least 7 and
    // at most 3, and 5 fails. Only the list puts the ends in order.
    const NumberRange reversed(7, 3);
    EXPECT_EQ(reversed.getArray(), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_FALSE(reversed.verify(5, Method::EQ));
    EXPECT_EQ(reversed.min(), 7);
    EXPECT_EQ(reversed.max(), 3);
    EXPECT_EQ(NumberRange(-1, 1).getArray(), (std::vector<int>{-1, 0, 1}));
}

TEST(NumberRange, EqualEndsAreRefused) {
    EXPECT_THAT([] { NumberRange(4, 4); },
                testing::ThrowsMessage<engine::ArgumentError>(
                    testing::StrEq("Minimum and maximum cannot be equal!")));
}

TEST(NumberRange, AnUnknownComparisonMethodIsRefused) {
    // The number 2 lies inside 1 to 3, so the refusal comes from the method and not from the
    // number.
    EXPECT_THAT(
        [] { NumberRange(1, 3).verify(2, static_cast<Method>(7)); },
        testing::ThrowsMessage<engine::ArgumentError>(testing::StrEq("Bad comparison method!")));
}

TEST(NumberRange, TextFormAndNames) {
    EXPECT_EQ(NumberRange(3, 7).ToString(), "[3-7]");
    // The dash is a plain separator, so a negative maximum gives two dashes in a row.
    EXPECT_EQ(NumberRange(-2, -9).ToString(), "[-2--9]");
    const NumberRange defaults;
    EXPECT_EQ(defaults.ToString(), "[0-1]");
    EXPECT_EQ(defaults.name(), "unnamed");
    NumberRange named(1, 5, "apples");
    EXPECT_EQ(named.name(), "apples");
    named.setName("pears");
    EXPECT_EQ(named.name(), "pears");
}

TEST(NumberRange, ReadsFromAnEditorValue) {
    NumberRange range;
    engine::LoadContext context("Game.json");
    engine::FieldCodec<NumberRange>::read(
        engine::Json::parse(R"({"nrMin": 2, "nrMax": 5, "_name": "apples"})"), range, context);
    EXPECT_EQ(range.ToString(), "[2-5]");
    EXPECT_EQ(range.name(), "apples");
}

}  // namespace
