#pragma once

#include "engine/core/Component.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Events {

// What the pointer processor needs of a per-object mouse event component.
class IMouseEventSystem : public engine::Component {
public:
    // The pointer is over the object (hover tracking).
    virtual bool entered() const = 0;
    virtual void setEntered(bool entered) = 0;
    // False once the component no longer takes events (it has been destroyed).
    virtual bool canProces() const = 0;
    virtual void dispatchMouse(MouseEventType type) = 0;

protected:
    IMouseEventSystem() = default;
};

}  // namespace VeskUtils::Events
