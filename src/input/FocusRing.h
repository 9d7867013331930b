#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace VeskUtils::Events {

// The visible mark of the keyboard's focus: a bright frame around a screen rectangle, drawn over
// everything on a hidden object of the active scene (made when first shown in a scene).
class FocusRing {
public:
    static constexpr const char* kObjectName = "KEYBOARD_FOCUS_RING";

    void showAround(const engine::Rect& screenRect);
    void hide();
    bool shown() const;

private:
    engine::SceneObject& ring();

    engine::Ref<engine::SceneObject> ring_;
};

}  // namespace VeskUtils::Events
