#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Characters {

// A rocket that slides left and right with keys or two held on-screen arrows (never both at
// once), within [minX, maxX], takes capped jumps and tells what it hits or flies through.
class RocketChar : public engine::Component, public engine::ContactListener {
public:
    static void describe(engine::Fields<RocketChar>& f);

    engine::Event<RocketChar&, engine::Collider2D&, const engine::Collision2D&> RocketCharHit;
    engine::Event<RocketChar&, engine::Collider2D&> RocketCharTriggered;

    // Pushes up by jumpMaxForce less the upward momentum it already has; a falling rocket is
    // stopped first.
    void addJump();

    bool GoLeft() const noexcept { return goLeft; }
    bool GoRight() const noexcept { return goRight; }

    // Trigger zones whose object name contains one of these are not reported.
    std::vector<std::string> exceptioNames{"Arrow"};
    bool canMove = true;
    float minX = 0;
    float maxX = 0;
    engine::Ref<engine::SceneObject> leftArrow;
    engine::Ref<engine::SceneObject> rightArrow;
    float horizontalSpeed = 0.5f;
    float jumpMaxForce = 500;

    void onTriggerEnter(engine::Collider2D& other) override;
    void onCollisionEnter(const engine::Collision2D& collision) override;

protected:
    void awake() override;
    void update() override;
    void fixedUpdate() override;

private:
    void onLeftArrow(engine::Ref<engine::SceneObject> target, Events::MouseEventType type);
    void onRightArrow(engine::Ref<engine::SceneObject> target, Events::MouseEventType type);
    static void press(bool& pressed, bool& other, Events::MouseEventType type);
    void listenTo(const engine::Ref<engine::SceneObject>& arrow,
                  void (RocketChar::*handler)(engine::Ref<engine::SceneObject>,
                                              Events::MouseEventType));
    void slide(float direction);

    engine::Ref<engine::Rigidbody2D> body;
    bool goLeft = false;
    bool goRight = false;
};

}  // namespace VeskUtils::Characters
