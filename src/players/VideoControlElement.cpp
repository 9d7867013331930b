/*
 * Moves a control between two stored positions with one linear tween at a time. Show and Hide set
 * the flag and hand the target to slideTo, which works out the time from the way still to go. The
 * position helpers choose between anchored and world coordinates. The flag tells which direction
 * was last asked for, not that the slide has finished.
 */
#include "src/players/VideoControlElement.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/common/TimeCalculator.h"

namespace VeskUtils::Video {

namespace {

// Drops z, since an anchored position has none and a difference in z would lengthen the measured
// way.
engine::Vector3 flat(engine::Vector3 v) {
    return {v.x, v.y, 0};
}

}  // namespace

void VideoControlElement::describe(engine::Fields<VideoControlElement>& f) {
    f.field("visiblePosition", &VideoControlElement::visiblePosition)
        .field("hiddenPosition", &VideoControlElement::hiddenPosition)
        .field("showing", &VideoControlElement::showing);
}

void VideoControlElement::Show(float speed) {
    showing = true;
    slideTo(visiblePosition, speed);
}

void VideoControlElement::Hide(float speed) {
    showing = false;
    slideTo(hiddenPosition, speed);
}

bool VideoControlElement::isInterfaceElement() const {
    return getComponent<engine::RectTransform>() != nullptr;
}

engine::Vector3 VideoControlElement::currentPosition() const {
    if (auto* rect = getComponent<engine::RectTransform>()) {
        const engine::Vector2 anchored = rect->anchoredPosition();
        return {anchored.x, anchored.y, 0};
    }
    return transform().position();
}

void VideoControlElement::setPosition(engine::Vector3 position) {
    if (auto* rect = getComponent<engine::RectTransform>()) {
        rect->setAnchoredPosition({position.x, position.y});
    } else {
        transform().setPosition(position);
    }
}

void VideoControlElement::slideTo(engine::Vector3 target, float speed) {
    // An unfinished slide is stopped first, or two tweens would both set the position; the new one
    // starts from wherever the old one got to.
    if (moveTween) {
        moveTween->kill();
    }
    const bool interface = isInterfaceElement();
    const engine::Vector3 from = currentPosition();
    const engine::Vector3 to = interface ? flat(target) : target;
    const float fullWay =
        interface ? engine::Vector3::distance(flat(visiblePosition), flat(hiddenPosition))
                  : engine::Vector3::distance(visiblePosition, hiddenPosition);
    // Equal positions or a time of zero or less leave no slide to compute, so the control jumps.
    if (fullWay == 0 || speed <= 0) {
        setPosition(to);
        return;
    }
    // With 200 units between the positions and a speed of 0.5, a control caught halfway has 100
    // units left and takes 0.25 seconds.
    const float duration = Visual::TimeCalculator(fullWay, speed).calcTime(from, to);
    moveTween = &engine::Tweens::to<engine::Vector3>(
                     *this, [this] { return currentPosition(); },
                     [this](engine::Vector3 p) { setPosition(p); }, to, duration)
                     .setEase(engine::Ease::Linear);
}

}  // namespace VeskUtils::Video
