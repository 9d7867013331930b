/*
 * Switches the engine's analytics off through two static setters and keeps no state.
 */
#include "src/app/AndroidInit.h"

#include "engine/platform/Analytics.h"

namespace VeskUtils::Interface {

void AndroidInit::DisableAnalytcs() {
    engine::Analytics::setEnabled(false);
    engine::Analytics::setInitializeOnStartup(false);
}

}  // namespace VeskUtils::Interface
