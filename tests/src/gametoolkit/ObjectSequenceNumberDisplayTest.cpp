/*
 * Checks a display that spreads the digits of a number over three picture sequences. The fixture
 * builds the display under one scene object, runs a frame so that it starts, and turns what is
 * visible back into text such as _42, so the cases can compare strings. A number arrives either
 * through the setter, which refuses what cannot be shown, or straight through the field, which is
 * picked up on the next frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "src/gametoolkit/ObjectSequenceNumberDisplay.h"
#include "tests/src/gametoolkit/SequenceFixture.h"

namespace VeskUtils::Visual::test {
namespace {

// Three places of digit pictures: "_" for a hidden place, else the digit its shown child stands
// for.
class NumberDisplayTest : public SequenceFixture {
protected:
    // The options and the places must be set before the step at the end, because that first frame
    // already draws the number. Places are added from the most significant digit to the least.
    ObjectSequenceNumberDisplay& display(bool autoHideZero = true, int spritesStartFrom = 0) {
        auto& object = engine::SceneObject::create("Score");
        auto& result = object.addComponent<ObjectSequenceNumberDisplay>();
        result.AutoHideZero = autoHideZero;
        result.spritesStartFrom = spritesStartFrom;
        for (int place = 0; place < 3; ++place) {
            // With pictures starting from 1 there is none for 0, so a place gets 10 - 1 = 9
            // children and its child 0 stands for the digit 1.
            result.numbers.emplace_back(
                sequence("Place" + std::to_string(place), 10 - spritesStartFrom, &object));
        }
        driver.step();
        return result;
    }

    static std::string text(const ObjectSequenceNumberDisplay& d) {
        std::string digits;
        for (const auto& place : d.numbers) {
            if (!place->sceneObject().activeSelf()) {
                digits += '_';
                continue;
            }
            const auto indices = shown(*place);
            // A visible place must show exactly one child; none or several give '?', which matches
            // no expected text. With spritesStartFrom 1, child 8 reads as 8 + 1, the digit 9.
            digits += indices.size() == 1 ? static_cast<char>('0' + indices[0] + d.spritesStartFrom)
                                          : '?';
        }
        return digits;
    }
};

// A fresh display draws its number on the first frame even when it is 0, the value it starts
// with: every place would otherwise keep its first picture, leading zeros included.
TEST_F(NumberDisplayTest, AFreshDisplayOfZeroShowsASingleZero) {
    EXPECT_EQ(text(display()), "__0");
    EXPECT_EQ(text(display(false)), "000");
}

struct NumberCase {
    const char* name;
    bool autoHideZero;
    int spritesStartFrom;
    int number;
    const char* shows;
    const char* warning;  // "" for none

    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
};

class SetNumberTest : public NumberDisplayTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(SetNumberTest, ShowsTheDigitsOrRefusesTheNumber) {
    const NumberCase& c = GetParam();
    ObjectSequenceNumberDisplay& d = display(c.autoHideZero, c.spritesStartFrom);
    // Starting from 8 gives a refused number something to leave in place, and makes setting 0 a
    // real change.
    d.setNumber(8);
    console.clear();

    d.setNumber(c.number);
    driver.step(2);

    EXPECT_EQ(text(d), c.shows);
    const std::string warning = c.warning;
    if (warning.empty()) {
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(console.entries().empty()) << console.entries().front().message;
        EXPECT_EQ(d.currentNumber, c.number);
    } else {
        EXPECT_EQ(console.messages(engine::LogType::Warning), std::vector<std::string>{warning});
        // A refused number must not reach the field either, or a later redraw would pick it up.
        EXPECT_EQ(d.currentNumber, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SetNumberTest,
                         testing::Values(NumberCase{"OneDigit", true, 0, 5, "__5", ""},
                                         NumberCase{"Zero", true, 0, 0, "__0", ""},
                                         NumberCase{"InnerZeroStays", true, 0, 405, "405", ""},
                                         NumberCase{"TwoDigits", true, 0, 40, "_40", ""},
                                         NumberCase{"ZerosShown", false, 0, 5, "005", ""},
                                         NumberCase{"AllPlaces", true, 0, 999, "999", ""},
                                         NumberCase{"PicturesFromOne", true, 1, 987, "987", ""},
                                         NumberCase{
                                             "TooManyDigits", true, 0, 1234, "__8",
                                             "Cannot display 1234. Maximum amount of digits is: 3"},
                                         NumberCase{"Negative", true, 0, -3, "__8",
                                                    "Cannot display -3. Value must be positive."}),
                         [](const auto& info) { return info.param.name; });

TEST_F(NumberDisplayTest, ANumberWrittenStraightIntoTheFieldIsDrawnOnTheNextFrame) {
    ObjectSequenceNumberDisplay& d = display();
    d.currentNumber = 42;
    EXPECT_EQ(text(d), "__0");
    driver.step();
    EXPECT_EQ(text(d), "_42");
    EXPECT_EQ(d.oldCurrentNumber, 42);

    // Puts the last place on a wrong picture, so the display would read _47. The number is still
    // 42 and equals oldCurrentNumber, so only reDraw asks for a new drawing; it is cleared once
    // that is done.
    d.numbers[2]->setCurrentChildIndex(7);
    d.reDraw = true;
    driver.step();
    EXPECT_EQ(text(d), "_42");
    EXPECT_FALSE(d.reDraw);
}

}  // namespace
}  // namespace VeskUtils::Visual::test
