/*
 * Holds the last score and a replaceable rule in static storage, and applies the rule each time
 * the score is read.
 */
#include "src/gametoolkit/StarsScoreHelper.h"

#include "src/gametoolkit/DefaultStarsScoreGeter.h"

namespace VeskUtils::Interface {

int StarsScoreHelper::LastScore = 0;
std::unique_ptr<IStarsScoreGeter> StarsScoreHelper::_iGeter;

IStarsScoreGeter& StarsScoreHelper::iGeter() {
    // Made on demand, so after ResetScoreGeter or a null setIGeter the next read falls back to the
    // default.
    if (!_iGeter) {
        _iGeter = std::make_unique<DefaultStarsScoreGeter>();
    }
    return *_iGeter;
}

void StarsScoreHelper::setIGeter(std::unique_ptr<IStarsScoreGeter> geter) {
    _iGeter = std::move(geter);
}

void StarsScoreHelper::ResetScoreGeter() {
    _iGeter.reset();
}

int StarsScoreHelper::GetScore() {
    return iGeter().GetScore(LastScore);
}

}  // namespace VeskUtils::Interface
