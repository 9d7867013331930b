/*
 * Draws a number by padding it with zeros to one digit per place and switching each place's
 * sequence to the matching child. setNumber draws at once, while update picks up a currentNumber
 * written directly or a reDraw request. Both end in draw, which sets currentNumber and
 * oldCurrentNumber to the same value, so update stays idle until one of them changes again.
 */
#include "src/gametoolkit/ObjectSequenceNumberDisplay.h"

#include <string>

#include "engine/core/Console.h"

namespace VeskUtils::Visual {

void ObjectSequenceNumberDisplay::describe(engine::Fields<ObjectSequenceNumberDisplay>& f) {
    f.field("AutoHideZero", &ObjectSequenceNumberDisplay::AutoHideZero)
        .field("numbers", &ObjectSequenceNumberDisplay::numbers)
        .field("spritesStartFrom", &ObjectSequenceNumberDisplay::spritesStartFrom)
        .field("currentNumber", &ObjectSequenceNumberDisplay::currentNumber)
        .field("reDraw", &ObjectSequenceNumberDisplay::reDraw);
}

void ObjectSequenceNumberDisplay::setNumber(int number) {
    if (number == currentNumber && number == oldCurrentNumber) {
        return;
    }
    draw(number);
}

// A redraw draws even the number already recorded: a fresh display of 0 would otherwise keep
// every place's first picture, leading zeros included.
void ObjectSequenceNumberDisplay::update() {
    if (numbers.empty() || (oldCurrentNumber == currentNumber && !reDraw)) {
        return;
    }
    reDraw = false;
    draw(currentNumber);
}

void ObjectSequenceNumberDisplay::draw(int number) {
    const std::string prefix = "Cannot display " + std::to_string(number) + ".";
    if (number < 0) {
        engine::Console::warning(prefix + " Value must be positive.");
        return;
    }
    std::string digits = std::to_string(number);
    if (digits.size() > numbers.size()) {
        engine::Console::warning(prefix +
                                 " Maximum amount of digits is: " + std::to_string(numbers.size()));
        return;
    }
    // With three places, 7 gets 3 - 1 = 2 zeros and becomes "007". The size check above keeps this
    // unsigned subtraction from wrapping.
    digits.insert(0, numbers.size() - digits.size(), '0');
    showDigits(digits);
    oldCurrentNumber = currentNumber = number;
}

void ObjectSequenceNumberDisplay::showDigits(const std::string& digits) {
    bool anyShown = false;
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        if (!numbers[place]) {
            continue;
        }
        ObjectSequence& sequence = *numbers[place];
        const int digit = digits[place] - '0';
        // Only leading zeros are hidden: "070" hides the first place but shows the last, because
        // the 7 has already set anyShown.
        const bool hidden = digit == 0 && !anyShown && AutoHideZero;
        sequence.sceneObject().setActive(!hidden);
        anyShown = anyShown || !hidden;
        sequence.setCurrentChildIndex(digit - spritesStartFrom);
    }
    // Zero with AutoHideZero hides every place, so the last is switched on again. back() is valid
    // because draw refuses any number when there are no places.
    if (!anyShown && numbers.back()) {
        numbers.back()->setCurrentChildIndex(0);
        numbers.back()->sceneObject().setActive(true);
    }
}

}  // namespace VeskUtils::Visual
