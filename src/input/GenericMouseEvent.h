#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Fields.h"
#include "src/input/IMouseEventSystem.h"
#include "src/input/MouseEventProccessor.h"

namespace VeskUtils::Events {

// A mouse event component: makes its object clickable (with the object's 2D collider) and hands
// each pointer event to its listeners with a typed target, the object itself or one of its
// components (empty when the object has none).
template <class T>
class GenericMouseEvent : public IMouseEventSystem {
public:
    using MouseDelegate = std::function<void(engine::Ref<T> target, MouseEventType type)>;

    // Second clicks within this many seconds of game time are double clicks.
    static constexpr double DOUBLE_CLICK_DELAY = 0.5;

    static void describe(engine::Fields<GenericMouseEvent>& f) {
        f.field("hasDoubleClick", &GenericMouseEvent::hasDoubleClick);
    }

    engine::Event<engine::Ref<T>, MouseEventType> MouseEvent;

    void RemoveAllListeners() { MouseEvent.clear(); }

    bool entered() const override { return _entered; }
    void setEntered(bool entered) override { _entered = entered; }
    bool canProces() const override { return _canProces; }
    void setCanProces(bool canProces) { _canProces = canProces; }

    void dispatchMouse(MouseEventType type) override {
        if (!MouseEventProccessor::Instance().captureEvents() || !enabled()) {
            return;
        }
        if (type == MouseEventType::CLICK && hasDoubleClick) {
            type = countClick(engine::Time::time());
        }
        MouseEvent(actualTarget, type);
    }

    bool hasDoubleClick = false;
    engine::Ref<engine::Collider2D> spriteCollider;
    engine::Ref<T> actualTarget;

protected:
    GenericMouseEvent() = default;

    void awake() override {
        MouseEventProccessor::Instance();
        spriteCollider = getComponent<engine::Collider2D>();
        if (!spriteCollider) {
            engine::Console::warning("2D Collider not found(" + sceneObject().name() + ")!");
        }
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            actualTarget = sceneObject();
        } else {
            actualTarget = getComponent<T>();
        }
    }

    void onDestroy() override { _canProces = false; }

private:
    // A click inside the window of the first one is a double click and leaves the window as it
    // is, so that every further click inside it is one too.
    MouseEventType countClick(double now) {
        if (clickedOnce && now - lastClick <= DOUBLE_CLICK_DELAY) {
            return MouseEventType::DOUBLE_CLICK;
        }
        clickedOnce = true;
        lastClick = now;
        return MouseEventType::CLICK;
    }

    bool _entered = false;
    bool _canProces = true;
    double lastClick = 0;
    bool clickedOnce = false;
};

}  // namespace VeskUtils::Events
