#pragma once

#include <vector>

#include "src/gametoolkit/IRandomizerRule.h"

namespace VeskUtils::GameUtil::RandomizerRules {

// Draws without repetition until the whole range has come out once, like a shuffled deck.
class DefaultRandomRule final : public IRandomizerRule<int> {
public:
    DefaultRandomRule(int min, int max);

    bool IsBlocked(int arg) const override;
    void addBlock(int arg) override;
    void removeBlock(int arg) override;
    int getLastBlock() const override { return lastBlock; }
    bool hasNumbersLeft() const override { return nrLeft > 0; }
    int getNumbersLeft() const override { return nrLeft; }
    void Reset() override;

private:
    std::vector<int> asked;
    int nrLeft;
    int initialNrLeft;
    int lastBlock = 0;
};

}  // namespace VeskUtils::GameUtil::RandomizerRules
