/*
 * Drops the shared sound manager on destruction, so the next getInstance builds another.
 */
#include "src/sound/SoundManagerEventProccessor.h"

#include "src/sound/SoundManager.h"

namespace VeskUtils::Sound {

void SoundManagerEventProccessor::onDestroy() {
    SoundManager::reset();
}

}  // namespace VeskUtils::Sound
