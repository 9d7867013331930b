/*
 * Keeps the list of drawn numbers and the count of those left in step.
 */
#include "src/gametoolkit/DefaultRandomRule.h"

#include <algorithm>

namespace VeskUtils::GameUtil::RandomizerRules {

DefaultRandomRule::DefaultRandomRule(int min, int max)
    : nrLeft(max - min + 1), initialNrLeft(max - min + 1) {}

bool DefaultRandomRule::IsBlocked(int arg) const {
    return std::find(asked.begin(), asked.end(), arg) != asked.end();
}

void DefaultRandomRule::addBlock(int arg) {
    // A repeat must not be counted twice: in a range 1 to 3, blocking 2 twice still leaves two.
    if (IsBlocked(arg)) {
        return;
    }
    asked.push_back(arg);
    lastBlock = arg;
    --nrLeft;
}

void DefaultRandomRule::removeBlock(int arg) {
    const auto it = std::find(asked.begin(), asked.end(), arg);
    if (it != asked.end()) {
        asked.erase(it);
        ++nrLeft;
    }
}

// lastBlock survives, so the latest draw is still known after a refill.
void DefaultRandomRule::Reset() {
    asked.clear();
    nrLeft = initialNrLeft;
}

}  // namespace VeskUtils::GameUtil::RandomizerRules
