#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "src/input/IMouseEventSystem.h"
#include "src/input/MouseEventType.h"

namespace engine {
class Collider2D;
class SceneObject;
}  // namespace engine

namespace VeskUtils::Events {

// Decides per receiving component whether it gets an event; false holds it back.
using MouseEventFilterDelegate = std::function<bool(engine::Component& target)>;

// The scene's pointer processor: while the screen is touched it finds the interactive object
// drawn on top under the pointer once per step of the frame (press, release, hold, hover) and
// sends it typed events. It lives on a hidden object of the scene and goes with it, so every
// scene starts with capture on and hover events off.
class MouseEventProccessor final : public engine::Component {
public:
    static constexpr const char* kObjectName = "MOUSE_EVENT_PROCCESSOR";

    // The current scene's processor, made first when there is none.
    static MouseEventProccessor& Instance();
    static MouseEventProccessor& createInstance();

    // Hover and hold events (PRESSED, ENTER, OVER, EXIT) are produced only while this is on.
    bool captureMouseMouveEvents = false;

    // While an overlay of the whole display (the loading screen) covers a scene that has just
    // come, no pointer event reaches it, whatever the scene's own switch says.
    inline static bool heldByOverlay = false;

    // The master switch: off, no pointer event reaches any component.
    bool captureEvents() const noexcept { return _captureEvents; }
    void setCaptureEvents(bool capture);

    const MouseEventFilterDelegate& MouseEventFilter() const noexcept { return _MouseEventFilter; }
    void setMouseEventFilter(MouseEventFilterDelegate filter);

protected:
    void update() override;
    void onDestroy() override;

private:
    void pointerCheck();
    // The collider of the topmost interactive hit under the pointer, when it counts.
    engine::Ref<engine::Collider2D> findHit() const;
    void hover();
    void leaveLastHit();
    // Every mouse event component of the object that passes the filter and takes events.
    void send(MouseEventType type, const engine::Ref<engine::SceneObject>& object);

    inline static engine::Ref<MouseEventProccessor> _instance;

    bool _captureEvents = true;
    MouseEventFilterDelegate _MouseEventFilter;
    engine::Ref<IMouseEventSystem> lastHit;
    engine::Vector2 pointer_;
};

}  // namespace VeskUtils::Events
