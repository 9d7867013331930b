/*
 * Sets two optional buttons at x -1 and x 1 when the scene starts, each at the height it already
 * has.
 */
#include "src/menu/CustomInterface.h"

namespace VeskUtils::Interface {

namespace {

void placeAt(engine::Ref<engine::SceneObject>& button, float x) {
    if (button) {
        const engine::Vector3 position = button->transform().position();
        // Only y survives from the scene: x comes from the caller and z becomes 0.
        button->transform().setPosition({x, position.y, 0.0f});
    }
}

}  // namespace

void CustomInterface::describe(engine::Fields<CustomInterface>& f) {
    f.field("_siteButton", &CustomInterface::_siteButton)
        .field("_playStoreButton", &CustomInterface::_playStoreButton);
}

void CustomInterface::start() {
    placeAt(_siteButton, -1.0f);
    placeAt(_playStoreButton, 1.0f);
}

}  // namespace VeskUtils::Interface
