#pragma once

#include "src/gametoolkit/IRandomizerRule.h"

namespace VeskUtils::GameUtil::RandomizerRules {

// Only forbids drawing the same value twice in a row; never runs out.
class SemiRandom final : public IRandomizerRule<int> {
public:
    // The maximum is not needed: nothing but the previous draw is ever blocked.
    SemiRandom(int min, int max);

    bool IsBlocked(int arg) const override { return arg == asked; }
    void addBlock(int arg) override { asked = lastBlock = arg; }
    void removeBlock(int arg) override;
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return true; }
    int getNumbersLeft() const override;
    void Reset() override;

private:
    int asked = 0;  // min - 1 blocks nothing
    int min;
    int lastBlock = 0;
};

}  // namespace VeskUtils::GameUtil::RandomizerRules
