#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/BoundCall.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Pointer events of a UI element turned into the calls its scene file binds to them. Each call
// is given the element's object (or takes nothing).
class EventTrigger final : public Component,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerClickHandler {
public:
    using Calls = BoundCalls<Ref<SceneObject>>;

    static void describe(Fields<EventTrigger>& f);

    Calls pointerDown;
    Calls pointerUp;
    Calls pointerEnter;
    Calls pointerExit;
    Calls pointerClick;

    void onPointerDown(const PointerEventData& pointer) override;
    void onPointerUp(const PointerEventData& pointer) override;
    void onPointerEnter(const PointerEventData& pointer) override;
    void onPointerExit(const PointerEventData& pointer) override;
    void onPointerClick(const PointerEventData& pointer) override;

private:
    void fire(const Calls& calls) { calls(Ref<SceneObject>(&sceneObject())); }
};

}  // namespace engine
