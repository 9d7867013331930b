#pragma once

#include <optional>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "src/input/FocusRing.h"

namespace VeskUtils::Events {

// The product's keyboard use of everything a pointer works. Tab (Shift+Tab back) and the arrow
// keys move a visible focus ring among what takes a click now (see Focusable), in reading order;
// Enter or Space clicks the focused one by pressing and releasing the pointer at its centre, so
// the click takes the very road a tap takes. On a focused slider Left and Right change the value.
// Nothing shows until one of these keys is pressed; a real press of the pointer hides the ring.
//
// A screen takes part by being clickable: UI buttons, sliders, event triggers and link texts,
// and sprites with a mouse event component. A scene steered by the arrow keys holds an
// ArrowKeysTaken. The product switches it off in content/settings/keyboardFocus.json.
class KeyboardFocus final : public engine::FrameSystem {
public:
    static constexpr const char* kSettingsName = "keyboardFocus";

    // Installs it for the rest of the run (once; nothing when the product switches it off).
    static void ensure();
    // The run's focus; null before ensure().
    static KeyboardFocus* current();

    // What the ring is around; null while the ring is hidden.
    engine::SceneObject* focused() const;
    bool hasFocus() const { return focused() != nullptr; }

    void afterUpdate() override;

private:
    void move(int step);
    void click();
    void slide(float direction);
    void followFocused();
    bool arrowsTaken() const;

    FocusRing ring_;
    engine::Ref<engine::SceneObject> focused_;
    // The centre of a press posted last frame, to release there now.
    std::optional<engine::Vector2> pressedAt_;
};

}  // namespace VeskUtils::Events
