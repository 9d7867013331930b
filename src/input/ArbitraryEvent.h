#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Events {

// A "done" notification that its owner raises whenever it decides something has finished.
// Open to components that act on their own notification.
class ArbitraryEvent : public engine::Component {
public:
    // A tween's or an animation's end, bound in a scene file, calls dispatchEvent.
    static void describe(engine::Fields<ArbitraryEvent>& f) {
        f.method("dispatchEvent", &ArbitraryEvent::dispatchEvent);
    }

    engine::Event<engine::SceneObject&> Done;

    // Calls the Done listeners with this component's object.
    void dispatchEvent() { Done(sceneObject()); }
};

}  // namespace VeskUtils::Events
