/*
 * Settles the scene name once in start and hands it to the navigator on CLICK.
 */
#include "src/menu/SceneLoaderButton.h"

#include "engine/core/AsciiText.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/ControlHandler.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

void SceneLoaderButton::describe(engine::Fields<SceneLoaderButton>& fields) {
    // Brings in the fields that InterfaceButton describes, next to the two added here.
    fields.inherit<InterfaceButton>()
        .field("sceneToLoad", &SceneLoaderButton::sceneToLoad)
        .field("validate", &SceneLoaderButton::validate);
}

void SceneLoaderButton::start() {
    // A name made only of spaces counts as blank too: on an object called "Shop" it becomes
    // "Shop".
    if (engine::trimWhitespace(sceneToLoad).empty()) {
        sceneToLoad = sceneObject().name();
    }
    VeskUtils::Events::attachControlHandler(
        sceneObject(), *this, [this](auto, VeskUtils::Events::MouseEventType type) {
            if (type == VeskUtils::Events::MouseEventType::CLICK) {
                Navigation::Navigator::getInstance().LoadLevel(sceneToLoad);
            }
        });
}

}  // namespace VeskUtils::Interface
