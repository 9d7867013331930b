/*
 * Checks a calculator that turns distances into durations at a constant speed, set by a reference
 * distance and the time it takes. The reference is given as two points or as a plain distance. A
 * zero in either value is refused on construction.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "src/common/TimeCalculator.h"

namespace VeskUtils::Visual {
namespace {

using engine::Vector3;

TEST(TimeCalculator, AMoveTakesItsShareOfTheReferenceTime) {
    // 5 units in 0.5 s: a constant 10 units per second.
    const TimeCalculator calculator({0, 0, 0}, {3, 4, 0}, 0.5f);
    EXPECT_FLOAT_EQ(calculator.Distance(), 5);
    EXPECT_FLOAT_EQ(calculator.Time(), 0.5f);
    // The points are 2.5 units apart, half the reference distance, so the move takes half of 0.5
    // s.
    EXPECT_FLOAT_EQ(calculator.calcTime({1, 1, 0}, {1, 3.5f, 0}), 0.25f);
    EXPECT_FLOAT_EQ(calculator.calcTime(10), 1);
    EXPECT_FLOAT_EQ(calculator.calcTime(0), 0);
}

struct ZeroCase {
    const char* label;
    float distance;
    float time;
};

class TimeCalculatorRefuses : public testing::TestWithParam<ZeroCase> {};

TEST_P(TimeCalculatorRefuses, AZeroDistanceOrTime) {
    // Caught by hand because EXPECT_THROW checks only the type, and the message matters too.
    try {
        TimeCalculator(GetParam().distance, GetParam().time);
        FAIL() << "no error";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Distance and/or time cannot be 0");
    }
}

// The labels become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TimeCalculatorRefuses,
                         testing::Values(ZeroCase{"ZeroDistance", 0, 1}, ZeroCase{"ZeroTime", 2, 0},
                                         ZeroCase{"Both", 0, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(TimeCalculator, TwoEqualPointsAreAZeroDistance) {
    EXPECT_THROW(TimeCalculator(Vector3{1, 2, 3}, Vector3{1, 2, 3}, 1), engine::ArgumentError);
}

}  // namespace
}  // namespace VeskUtils::Visual
