/*
 * Keeps the state of the four directions apart from the input that sets it. The pointer handlers
 * each pass their own flag to the shared hold(), together with the event type, and the getters let
 * other code read the flags without changing them. The speeds, the box and the arrow colliders are
 * public so that they can be set from outside.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Characters {

// Moves its object in four directions with the arrow keys, WASD or on-screen arrows held down,
// inside a box; a step that would leave the box is not taken.
class ArrowKeyMover final : public engine::Component {
public:
    static void describe(engine::Fields<ArrowKeyMover>& f);

    bool GoLeft() const noexcept { return goLeft; }
    bool GoRight() const noexcept { return goRight; }
    bool GoUp() const noexcept { return goUp; }
    bool GoDown() const noexcept { return goDown; }

    bool canMove = true;
    bool canMoveUp = false;
    bool canMoveDown = false;
    bool canMoveRight = false;
    bool canMoveLeft = false;
    // Units per second.
    float horizontalSpeed = 0;
    float verticalSpeed = 0;
    // With the four bounds at their default of 0, the box is the single point (0, 0).
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    engine::Ref<engine::Collider2D> upArrow;
    engine::Ref<engine::Collider2D> downArrow;
    engine::Ref<engine::Collider2D> leftArrow;
    engine::Ref<engine::Collider2D> rightArrow;

protected:
    void start() override;
    void update() override;

private:
    // The target is ignored because the handler itself already stands for one direction.
    void onUpArrow(engine::Ref<engine::SceneObject> /*target*/, Events::MouseEventType type) {
        hold(goUp, type);
    }
    void onDownArrow(engine::Ref<engine::SceneObject> /*target*/, Events::MouseEventType type) {
        hold(goDown, type);
    }
    void onLeftArrow(engine::Ref<engine::SceneObject> /*target*/, Events::MouseEventType type) {
        hold(goLeft, type);
    }
    void onRightArrow(engine::Ref<engine::SceneObject> /*target*/, Events::MouseEventType type) {
        hold(goRight, type);
    }
    // Static and given one flag by reference, so an event on one arrow cannot touch the other
    // directions.
    static void hold(bool& flag, Events::MouseEventType type);
    // The handler is a member pointer, so one routine can serve all four arrows; a new handler
    // needs this same signature.
    void listenTo(const engine::Ref<engine::Collider2D>& arrow,
                  void (ArrowKeyMover::*handler)(engine::Ref<engine::SceneObject>,
                                                 Events::MouseEventType));

    // The flags are independent: left and right can both be true.
    bool goLeft = false;
    bool goRight = false;
    bool goUp = false;
    bool goDown = false;
};

}  // namespace VeskUtils::Characters
