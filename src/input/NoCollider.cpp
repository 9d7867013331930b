/*
 * Disables, once at awake, the 2D colliders its object holds at that moment; colliders added later
 * are not touched.
 */
#include "src/input/NoCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"

namespace VeskUtils::Interface::Android {

void NoCollider::awake() {
    for (engine::Collider2D* collider : sceneObject().getComponents<engine::Collider2D>()) {
        collider->setEnabled(false);
    }
}

}  // namespace VeskUtils::Interface::Android
