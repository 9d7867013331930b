#include "src/menu/PlayStoreButton.h"

#include "engine/platform/UrlOpener.h"
#include "src/common/ProductSettings.h"
#include "src/menu/MenuClick.h"

namespace VeskUtils::Interface {

void PlayStoreButton::start() {
    attachMenuHandler(sceneObject(), *this, [](auto, VeskUtils::Events::MouseEventType type) {
        if (type == VeskUtils::Events::MouseEventType::CLICK) {
            engine::UrlOpener::open(ProductSettings::get().storePage);
        }
    });
}

}  // namespace VeskUtils::Interface
