#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Colored.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Starts tweens on transforms and coloured things of the running frame loop. Transform tweens
// belong to the transform's object, colour tweens to the coloured component; each dies with it.
// The ease is out-quadratic unless set otherwise.
class Tweens {
public:
    static Tween& move(Transform& transform, Vector3 to, float duration);
    static Tween& moveX(Transform& transform, float to, float duration);
    static Tween& moveY(Transform& transform, float to, float duration);
    static Tween& moveZ(Transform& transform, float to, float duration);
    static Tween& localMove(Transform& transform, Vector3 to, float duration);
    static Tween& localMoveX(Transform& transform, float to, float duration);
    static Tween& localMoveY(Transform& transform, float to, float duration);
    static Tween& localMoveZ(Transform& transform, float to, float duration);
    static Tween& scale(Transform& transform, Vector3 to, float duration);
    static Tween& scale(Transform& transform, float to, float duration);
    // Rotation about z in degrees, counted on past 360 so that loops can add up whole turns.
    static Tween& rotate(Transform& transform, float zDegrees, float duration);
    static Tween& localRotate(Transform& transform, float zDegrees, float duration);
    static Tween& shakePosition(Transform& transform, float duration,
                                const ShakeTween::Settings& settings = {});
    // The colour target must be a component (or another engine object).
    static Tween& color(Colored& target, Color to, float duration);
    static Tween& fade(Colored& target, float alpha, float duration);

    // Any value of a target, through a getter and a setter.
    template <class V>
    static Tween& to(Object& target, std::function<V()> get, std::function<void(V)> set, V end,
                     float duration) {
        return manager().add(std::make_unique<PropertyTween<V>>(
            target, std::move(get), std::move(set), end, duration, kDefaultEase));
    }

    static int kill(const Object& target, bool complete = false) {
        return manager().kill(target, complete);
    }
    static bool isTweening(const Object& target) { return manager().isTweening(target); }

    static constexpr Ease kDefaultEase = Ease::OutQuad;

private:
    static TweenManager& manager() { return Runtime::current().system<TweenManager>(); }
    static Tween& position(Transform& transform, bool local, Vector3 to, float duration);
    static Tween& axis(Transform& transform, bool local, int axis, float to, float duration);
    static Tween& rotation(Transform& transform, bool local, float zDegrees, float duration);
};

}  // namespace engine
