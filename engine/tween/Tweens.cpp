/*
 * Builds ready-made tweens for transforms and coloured components. Apart from shakePosition(),
 * which hands its own tween class to the manager, they come down to a getter and a setter passed
 * to Tweens::to along with the object whose life the tween depends on. The lambdas hold plain
 * references to the transform or coloured target, so they must not run after it is gone. The
 * movers and rotators only fill in the space and axis for position(), axis() and rotation().
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Any axis other than 0 or 1 means z. Returning a reference lets one helper serve both reading and
// writing.
float& component(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// Finds the Object part of a coloured target by a run-time cast, as a tween needs an Object to
// watch. A target without one is refused before a tween is made.
Object& colouredObject(Colored& target) {
    auto* object = dynamic_cast<Object*>(&target);
    if (!object) {
        throw ArgumentError("A colour tween needs a component as its target.");
    }
    return *object;
}

}  // namespace

// Both lambdas keep the same choice of space, so a start read in local space is not written back
// as a world position.
Tween& Tweens::position(Transform& t, bool local, Vector3 to, float duration) {
    return Tweens::to<Vector3>(
        t.sceneObject(), [&t, local] { return local ? t.localPosition() : t.position(); },
        [&t, local](Vector3 p) { local ? t.setLocalPosition(p) : t.setPosition(p); }, to, duration);
}

Tween& Tweens::move(Transform& t, Vector3 to, float duration) {
    return position(t, false, to, duration);
}

Tween& Tweens::localMove(Transform& t, Vector3 to, float duration) {
    return position(t, true, to, duration);
}

Tween& Tweens::axis(Transform& t, bool local, int axis, float to, float duration) {
    // The lambdas below copy this one, as the local is gone by the time they run.
    auto read = [&t, local] { return local ? t.localPosition() : t.position(); };
    return Tweens::to<float>(
        t.sceneObject(),
        [read, axis] {
            // component() needs a variable to refer to, not the temporary that read() returns.
            Vector3 p = read();
            return component(p, axis);
        },
        [&t, read, local, axis](float value) {
            // The other two components are read afresh on each step, so moveX() and moveY() can
            // run on one transform together without undoing each other.
            Vector3 p = read();
            component(p, axis) = value;
            local ? t.setLocalPosition(p) : t.setPosition(p);
        },
        to, duration);
}

Tween& Tweens::moveX(Transform& t, float to, float duration) {
    return axis(t, false, 0, to, duration);
}
Tween& Tweens::moveY(Transform& t, float to, float duration) {
    return axis(t, false, 1, to, duration);
}
Tween& Tweens::moveZ(Transform& t, float to, float duration) {
    return axis(t, false, 2, to, duration);
}
Tween& Tweens::localMoveX(Transform& t, float to, float duration) {
    return axis(t, true, 0, to, duration);
}
Tween& Tweens::localMoveY(Transform& t, float to, float duration) {
    return axis(t, true, 1, to, duration);
}
Tween& Tweens::localMoveZ(Transform& t, float to, float duration) {
    return axis(t, true, 2, to, duration);
}

Tween& Tweens::scale(Transform& t, Vector3 to, float duration) {
    return Tweens::to<Vector3>(
        t.sceneObject(), [&t] { return t.localScale(); }, [&t](Vector3 s) { t.setLocalScale(s); },
        to, duration);
}

Tween& Tweens::scale(Transform& t, float to, float duration) {
    return scale(t, Vector3{to, to, to}, duration);
}

// Treats the z angle as a plain number, with no search for the shorter way round: from 350 to 10
// it turns back through 180.
Tween& Tweens::rotation(Transform& t, bool local, float zDegrees, float duration) {
    auto read = [&t, local] { return local ? t.localEulerAngles() : t.eulerAngles(); };
    return Tweens::to<float>(
        t.sceneObject(), [read] { return read().z; },
        [&t, read, local](float z) {
            // x and y keep whatever values they have at this step, so only z is driven.
            const Vector3 e = read();
            local ? t.setLocalEulerAngles({e.x, e.y, z}) : t.setEulerAngles({e.x, e.y, z});
        },
        zDegrees, duration);
}

Tween& Tweens::rotate(Transform& t, float zDegrees, float duration) {
    return rotation(t, false, zDegrees, duration);
}

Tween& Tweens::localRotate(Transform& t, float zDegrees, float duration) {
    return rotation(t, true, zDegrees, duration);
}

// The path is drawn from the manager's generator as the tween is made, so each call moves the
// shared sequence on and changes what later shakes get.
Tween& Tweens::shakePosition(Transform& t, float duration, const ShakeTween::Settings& settings) {
    return manager().add(std::make_unique<ShakeTween>(t, duration, settings, manager().random()));
}

Tween& Tweens::color(Colored& target, Color to, float duration) {
    return Tweens::to<Color>(
        colouredObject(target), [&target] { return target.color(); },
        [&target](Color c) { target.setColor(c); }, to, duration);
}

Tween& Tweens::fade(Colored& target, float alpha, float duration) {
    // The setter reads the colour again on each step, so changes made meanwhile to red, green and
    // blue are kept. A color() tween on the same target writes alpha as well, and the one stepped
    // last wins.
    return Tweens::to<float>(
        colouredObject(target), [&target] { return target.color().a; },
        [&target](float a) { target.setColor(target.color().withAlpha(a)); }, alpha, duration);
}

}  // namespace engine
