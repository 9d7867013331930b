#pragma once

#include "src/gametoolkit/IStarsScoreGeter.h"

namespace VeskUtils::Interface {

// 0, 50, 75 or 100: a sixth of the answers right earns half the stars, half of them three
// quarters, five sixths all of them.
class DefaultStarsScoreGeter final : public IStarsScoreGeter {
public:
    int GetScore(int originalScore) override;
};

}  // namespace VeskUtils::Interface
