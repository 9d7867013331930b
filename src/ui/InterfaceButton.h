#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventSystem.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Interface {

// The base of the menus' sprite buttons: it makes its object take pointer events with hover.
// A button on a UI image is left alone; its owner wires the UI button.
class InterfaceButton : public engine::Component {
public:
    static void describe(engine::Fields<InterfaceButton>& fields);

    engine::Ref<engine::SpriteRenderer> normalState;
    engine::Ref<engine::SpriteRenderer> overState;
    engine::Ref<VeskUtils::Events::MouseEventSystem> mEventSystem;

    // Leaving the button gives the cursor back to the system; a type outside MouseEventType
    // fails with ArgumentOutOfRangeError("type").
    virtual void HandleMouseEvent(engine::Ref<engine::SceneObject> target,
                                  VeskUtils::Events::MouseEventType type);

protected:
    void awake() override;
};

}  // namespace VeskUtils::Interface
