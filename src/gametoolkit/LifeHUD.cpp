#include "src/gametoolkit/LifeHUD.h"

#include "engine/core/Console.h"

namespace VeskUtils::GameUtil {

int LifeHUD::decreaseLifes() {
    --_currentLifes;
    if (_currentLifes < 0) {
        _currentLifes = 0;
        engine::Console::error("Lives tryed to diip below 0. Bug?");
    }
    // More lives than hearts (a HUD woken before its hearts were set) have no heart to hide.
    if (_currentLifes < static_cast<int>(hearts.size()) && hearts[_currentLifes]) {
        hearts[_currentLifes]->setEnabled(false);
    }
    return _currentLifes;
}

}  // namespace VeskUtils::GameUtil
