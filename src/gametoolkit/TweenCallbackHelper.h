#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// Something for tween and animation callbacks to point at: each call raises one of its events.
class TweenCallbackHelper final : public engine::Component {
public:
    static void describe(engine::Fields<TweenCallbackHelper>& f) {
        f.method("dispatchWithCurrent", &TweenCallbackHelper::dispatchWithCurrent);
    }

    engine::Event<engine::SceneObject&> TweenEventSceneObject;
    engine::Event<const std::string&> TweenEventString;
    engine::Event<TweenCallbackHelper&> TweenEventTarget;

    // With no target, the helper's own object.
    void dispatchWithSceneObject(engine::SceneObject* target = nullptr) {
        TweenEventSceneObject(target ? *target : sceneObject());
    }
    void dispatchWithString(const std::string& target) { TweenEventString(target); }
    void dispatchWithCurrent() { TweenEventTarget(*this); }
};

}  // namespace VeskUtils::Visual
