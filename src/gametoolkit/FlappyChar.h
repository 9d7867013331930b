#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Characters {

// A flyer that scrolls to the right at a steady speed and gets an upward push for each tap,
// except a tap on an object carrying one of the named component types (the close button).
// Until Init() it hangs still.
class FlappyChar final : public engine::Component {
public:
    static void describe(engine::Fields<FlappyChar>& f) {
        f.field("hitExceptionScriptNames", &FlappyChar::hitExceptionScriptNames)
            .field("forceToAdd", &FlappyChar::forceToAdd)
            .field("speed", &FlappyChar::speed)
            .field("dead", &FlappyChar::dead)
            .method("Init", &FlappyChar::Init);
    }

    static constexpr float kMaxTilt = 45;

    void Init() { dead = false; }

    // Registered type names of components whose objects take taps for themselves.
    std::vector<std::string> hitExceptionScriptNames{"GameCloseButton"};
    float forceToAdd = 2;
    float speed = 4;
    bool dead = true;

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    // Where this frame's tap is, if there is one. The engine reports a tap as a press of the
    // first mouse button and as a finger at once; it counts once.
    static bool tapThisFrame(engine::Vector2& screen);
    // Still while dead, flying otherwise.
    void applyBodyType();
    bool hitsException(engine::Vector2 screen) const;
    bool isException(const engine::Component& component) const;

    engine::Ref<engine::Rigidbody2D> body;
};

}  // namespace VeskUtils::Characters
