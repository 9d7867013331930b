/*
 * Registers VESKCam under its own name; scenes that name it must load afterwards.
 */
#include "src/common/RegisterCommonComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/common/VESKCam.h"

namespace VeskUtils::Common {

void registerCommonComponents() {
    engine::ComponentRegistry::instance().add<VESKCam>("VESKCam");
}

}  // namespace VeskUtils::Common
