#include "src/gametoolkit/Randomizer.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Random.h"

namespace VeskUtils::GameUtil {

Randomizer::Randomizer(int min, int max, bool autoReset)
    : Randomizer(min, max, std::make_unique<RandomizerRules::DefaultRandomRule>(min, max),
                 autoReset) {}

Randomizer::Randomizer(int min, int max, Rule rules, bool autoReset)
    : randomRule(std::move(rules)), autoReset(autoReset), min(min), max(max) {
    if (!randomRule) {
        throw engine::ArgumentNullError("rules");
    }
}

Randomizer::Randomizer(const NumberRange& minMax, bool autoReset)
    : Randomizer(minMax.min(), minMax.max(), autoReset) {}

Randomizer::Randomizer(const NumberRange& minMax, Rule rules, bool autoReset)
    : Randomizer(minMax.min(), minMax.max(), std::move(rules), autoReset) {}

int Randomizer::getRandom(bool doNotUseRules) {
    return doNotUseRules ? uniformDraw() : getRandom(*randomRule);
}

int Randomizer::getRandom(IRandomizerRule<int>& rule) {
    if (!randomRule->hasNumbersLeft()) {
        if (!autoReset) {
            throw engine::InvalidOperationError(
                "No more numbers left, should use randomRule.Reset maybe?");
        }
        randomRule->Reset();
        engine::Console::log("No more numbers left, auto reseting!");
    }
    // A range of one value has nothing else to offer: a rule that forbids repeats would make
    // the draw below wait for ever.
    if (min == max) {
        rule.addBlock(min);
        return min;
    }
    // Rejection sampling: with few values left a draw may take several tries.
    int a = uniformDraw();
    while (rule.IsBlocked(a)) {
        a = uniformDraw();
    }
    rule.addBlock(a);
    return a;
}

int Randomizer::uniformDraw() const {
    return engine::Random::range(min, max + 1);
}

}  // namespace VeskUtils::GameUtil
