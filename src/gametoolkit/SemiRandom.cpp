/*
 * Blocks the latest value alone, so removing a block, whichever is named, is a full reset.
 */
#include "src/gametoolkit/SemiRandom.h"

#include <limits>

namespace VeskUtils::GameUtil::RandomizerRules {

SemiRandom::SemiRandom(int min, int /*max*/) : min(min) {}

void SemiRandom::removeBlock(int /*arg*/) {
    Reset();
}

int SemiRandom::getNumbersLeft() const {
    return std::numeric_limits<int>::max();
}

void SemiRandom::Reset() {
    // One below min matches no value from min upwards; lastBlock is kept.
    asked = min - 1;
}

}  // namespace VeskUtils::GameUtil::RandomizerRules
