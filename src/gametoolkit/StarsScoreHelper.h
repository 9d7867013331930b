#pragma once

#include <memory>

#include "src/gametoolkit/IStarsScoreGeter.h"

namespace VeskUtils::Interface {

// The score of the last finished game and the rule that turns it into stars, for the outro.
class StarsScoreHelper {
public:
    // 0–100.
    static int LastScore;
    // The rule; a default one is made when none is set.
    static IStarsScoreGeter& iGeter();
    static void setIGeter(std::unique_ptr<IStarsScoreGeter> geter);
    static void ResetScoreGeter();
    static int GetScore();

private:
    static std::unique_ptr<IStarsScoreGeter> _iGeter;
};

}  // namespace VeskUtils::Interface
