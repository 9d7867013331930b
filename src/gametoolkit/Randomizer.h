#pragma once

#include <concepts>
#include <memory>
#include <ranges>

#include "src/gametoolkit/DefaultRandomRule.h"
#include "src/gametoolkit/IRandomizerRule.h"
#include "src/gametoolkit/NumberRange.h"

namespace VeskUtils::GameUtil {

using RandomizerRules::IRandomizerRule;

// A rule type a randomizer can make for its own range.
template <class Rule>
concept RangeRule =
    std::derived_from<Rule, IRandomizerRule<int>> && std::constructible_from<Rule, int, int>;

// Draws integers from the inclusive range [min, max] under a rule that says which values are
// blocked now. Built from an array or list, it draws the indices of its elements. It owns its
// rule, which must cover the same range.
class Randomizer {
public:
    using Rule = std::unique_ptr<IRandomizerRule<int>>;

    template <std::ranges::sized_range Items>
    Randomizer(const Items& array, bool autoReset) : Randomizer(0, lastIndex(array), autoReset) {}
    template <std::ranges::sized_range Items>
    Randomizer(const Items& array, Rule rules, bool autoReset)
        : Randomizer(0, lastIndex(array), std::move(rules), autoReset) {}
    Randomizer(int min, int max, bool autoReset);
    Randomizer(int min, int max, Rule rules, bool autoReset);
    Randomizer(const NumberRange& minMax, bool autoReset);
    Randomizer(const NumberRange& minMax, Rule rules, bool autoReset);

    template <RangeRule R, std::ranges::sized_range Items>
    static Randomizer CreateRandomizer(const Items& array, bool autoReset) {
        return CreateRandomizer<R>(0, lastIndex(array), autoReset);
    }
    template <RangeRule R>
    static Randomizer CreateRandomizer(const NumberRange& minMax, bool autoReset) {
        return CreateRandomizer<R>(minMax.min(), minMax.max(), autoReset);
    }
    template <RangeRule R>
    static Randomizer CreateRandomizer(int min, int max, bool autoReset) {
        return Randomizer(min, max, std::make_unique<R>(min, max), autoReset);
    }

    // With doNotUseRules, a plain uniform draw that leaves the rule alone (repeats allowed);
    // otherwise a draw under the randomizer's own rule.
    int getRandom(bool doNotUseRules = false);
    // A draw blocked in the given rule. When the randomizer's own rule is used up it fails, or
    // with autoReset resets that rule first.
    int getRandom(IRandomizerRule<int>& rule);

    int Min() const noexcept { return min; }
    int Max() const noexcept { return max; }

    Rule randomRule;

private:
    template <std::ranges::sized_range Items>
    static int lastIndex(const Items& items) {
        return static_cast<int>(std::ranges::size(items)) - 1;
    }
    int uniformDraw() const;

    bool autoReset;
    int min;
    int max;
};

}  // namespace VeskUtils::GameUtil
