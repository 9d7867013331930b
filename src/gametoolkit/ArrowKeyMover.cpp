/*
 * Moves its object inside a rectangular box, driven by the arrow keys, by W, A, S and D, or by
 * on-screen arrows. start connects the on-screen arrows to handlers, and update combines the
 * held-arrow flags with the keyboard in each frame. Each direction has its own permission, while
 * canMove switches all movement off.
 */
#include "src/gametoolkit/ArrowKeyMover.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "src/gametoolkit/PointerRelease.h"
#include "src/input/MouseEventSystem.h"

namespace VeskUtils::Characters {

using engine::Input;
using engine::KeyCode;

void ArrowKeyMover::describe(engine::Fields<ArrowKeyMover>& f) {
    f.field("canMove", &ArrowKeyMover::canMove)
        .field("canMoveUp", &ArrowKeyMover::canMoveUp)
        .field("canMoveDown", &ArrowKeyMover::canMoveDown)
        .field("canMoveRight", &ArrowKeyMover::canMoveRight)
        .field("canMoveLeft", &ArrowKeyMover::canMoveLeft)
        .field("horizontalSpeed", &ArrowKeyMover::horizontalSpeed)
        .field("verticalSpeed", &ArrowKeyMover::verticalSpeed)
        .field("minX", &ArrowKeyMover::minX)
        .field("maxX", &ArrowKeyMover::maxX)
        .field("minY", &ArrowKeyMover::minY)
        .field("maxY", &ArrowKeyMover::maxY)
        .field("upArrow", &ArrowKeyMover::upArrow)
        .field("downArrow", &ArrowKeyMover::downArrow)
        .field("leftArrow", &ArrowKeyMover::leftArrow)
        .field("rightArrow", &ArrowKeyMover::rightArrow);
}

void ArrowKeyMover::start() {
    listenTo(upArrow, &ArrowKeyMover::onUpArrow);
    listenTo(downArrow, &ArrowKeyMover::onDownArrow);
    listenTo(leftArrow, &ArrowKeyMover::onLeftArrow);
    listenTo(rightArrow, &ArrowKeyMover::onRightArrow);
}

void ArrowKeyMover::listenTo(const engine::Ref<engine::Collider2D>& arrow,
                             void (ArrowKeyMover::*handler)(engine::Ref<engine::SceneObject>,
                                                            Events::MouseEventType)) {
    // An arrow left unset is simply skipped, so the mover also works with the keyboard alone.
    if (!arrow) {
        return;
    }
    engine::SceneObject& object = arrow->sceneObject();
    // Arrows that are inactive in the scene become active here, which happens only when a mover
    // uses them.
    object.setActive(true);
    object.getOrAddComponent<Events::MouseEventSystem>().MouseEvent.add(*this, handler);
}

// Event types other than DOWN and UP leave the flag as it is, so an arrow stays held between the
// two.
void ArrowKeyMover::hold(bool& flag, Events::MouseEventType type) {
    if (type == Events::MouseEventType::DOWN) {
        flag = true;
    } else if (type == Events::MouseEventType::UP) {
        flag = false;
    }
}

void ArrowKeyMover::update() {
    // The flags are read before the release check below clears them, so an arrow let go in this
    // frame still counts for this frame.
    const bool left = Input::getKey(KeyCode::LeftArrow) || Input::getKey(KeyCode::A) || goLeft;
    const bool right = Input::getKey(KeyCode::RightArrow) || Input::getKey(KeyCode::D) || goRight;
    const bool up = Input::getKey(KeyCode::UpArrow) || Input::getKey(KeyCode::W) || goUp;
    const bool down = Input::getKey(KeyCode::DownArrow) || Input::getKey(KeyCode::S) || goDown;
    // A pointer release anywhere lets go of all four arrows, whether or not the arrow itself got
    // an UP event. This comes before the canMove test so that no arrow stays held while movement
    // is switched off.
    if (anyPointerReleased()) {
        goLeft = goRight = goUp = goDown = false;
    }
    if (!canMove) {
        return;
    }
    // Scaling by the frame time makes the speeds units per second, whatever the frame rate. The
    // axes are independent: speeds of 3 and 4 held together give 5 along the diagonal.
    const float dt = engine::Time::deltaTime();
    engine::Vector3 position = transform().position();
    // A step that would cross its side of the box is refused, not shortened.
    if (left && canMoveLeft && position.x - horizontalSpeed * dt >= minX) {
        position.x -= horizontalSpeed * dt;
    }
    // With maxX 10, x 9.95, speed 5 and a frame of 0.02 s the step is 0.1; 10.05 would pass the
    // edge, so x stays at 9.95. Left and right held together cancel out when both steps are
    // allowed.
    if (right && canMoveRight && position.x + horizontalSpeed * dt <= maxX) {
        position.x += horizontalSpeed * dt;
    }
    // Only the edge ahead is tested, so an object that starts below minY can still move up into
    // the box.
    if (up && canMoveUp && position.y + verticalSpeed * dt <= maxY) {
        position.y += verticalSpeed * dt;
    }
    if (down && canMoveDown && position.y - verticalSpeed * dt >= minY) {
        position.y -= verticalSpeed * dt;
    }
    transform().setPosition(position);
}

}  // namespace VeskUtils::Characters
