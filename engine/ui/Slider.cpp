/*
 * Keeps a constrained value, shows it through the anchors of a fill and a handle, and turns
 * presses and drags into new values. The setters for value, range and whole numbers go through
 * set(), which constrains, stores, redraws and then notifies. Pointer input runs from
 * onPointerDown() or onDrag() through followPointer() to setNormalizedValue(). The direction is
 * split into an axis and a reversed flag, so one set of formulas serves all four.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

// Axis 0 is x and axis 1 is y, as axis() returns them.
float along(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

void setAlong(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

}  // namespace

std::span<const EnumName<Slider::Direction>> enumNames(Slider::Direction) {
    // Static storage keeps the returned span valid after the call.
    static constexpr std::array<EnumName<Slider::Direction>, 4> names{
        {{Slider::Direction::LeftToRight, "LeftToRight"},
         {Slider::Direction::RightToLeft, "RightToLeft"},
         {Slider::Direction::BottomToTop, "BottomToTop"},
         {Slider::Direction::TopToBottom, "TopToBottom"}}};
    return names;
}

void Slider::describe(Fields<Slider>& f) {
    f.inherit<Selectable>()
        .field("minValue", &Slider::min_)
        .field("maxValue", &Slider::max_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("value", &Slider::value_)
        .field("direction", &Slider::direction_)
        .field("fillRect", &Slider::fill_)
        .field("handleRect", &Slider::handle_);
}

void Slider::awake() {
    Selectable::awake();
    // The value may come from a scene field and lie outside the range; it is corrected here
    // without raising onValueChanged.
    value_ = constrain(value_);
    updateVisuals();
}

float Slider::constrain(float value) const {
    // std::clamp needs its lower bound first, so the bounds are sorted to allow a range that runs
    // downwards, such as 10 to 0.
    float v = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::value() const {
    return constrain(value_);
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

void Slider::set(float value, bool notify) {
    const float constrained = constrain(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    // Redrawn even when the value is the same, since a new range moves the handle: 5 sits at 0.5
    // of 0 to 10 but at 0.25 of 0 to 20.
    updateVisuals();
    if (changed && notify) {
        // Raised last, so a listener reads the new value and finds the visuals up to date.
        onValueChanged(value_);
    }
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
}

void Slider::setDirection(Direction direction) {
    direction_ = direction;
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A downward range works as it is: 7.5 in 10 to 0 gives
    // -2.5 / -10 = 0.25.
    return max_ == min_ ? 0 : (value() - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::setFillRect(Ref<RectTransform> fill) {
    fill_ = std::move(fill);
    updateVisuals();
}

void Slider::setHandleRect(Ref<RectTransform> handle) {
    handle_ = std::move(handle);
    updateVisuals();
}

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fill_.get()) {
        Vector2 min = fill->anchorMin();
        Vector2 max = fill->anchorMax();
        setAlong(min, a, reversed() ? 1 - t : 0);
        setAlong(max, a, reversed() ? 1 : t);
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 min = handle->anchorMin();
        Vector2 max = handle->anchorMax();
        setAlong(min, a, reversed() ? 1 - t : t);
        setAlong(max, a, reversed() ? 1 - t : t);
        handle->setAnchors(min, max);
    }
}

const RectTransform& Slider::track() const {
    // Anchors are fractions of the parent, so the parent of the handle, or else of the fill, is
    // the area in which pointer positions match the visuals.
    for (const RectTransform* part : {handle_.get(), fill_.get()}) {
        const SceneObject* parent = part ? part->sceneObject().parent() : nullptr;
        if (const auto* area = parent ? parent->getComponent<RectTransform>() : nullptr) {
            return *area;
        }
    }
    if (const auto* own = getComponent<RectTransform>()) {
        return *own;
    }
    throw InvalidOperationError("A slider needs a RectTransform.");
}

void Slider::followPointer(Vector2 screen) {
    const RectTransform& area = track();
    const Rect r = area.rect();
    const int a = axis();
    const float start = a == 0 ? r.x : r.y;
    const float length = a == 0 ? r.width : r.height;
    // A track without length gives no fraction, so the value stays as it is.
    if (length <= 0) {
        return;
    }
    // On a track from -100 with length 200, a pointer at 50 gives (50 + 100) / 200 = 0.75, which
    // is 7.5 in a range of 0 to 10.
    const float t = (along(area.screenToLocal(screen), a) - grabOffset_ - start) / length;
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(const PointerEventData& pointer) {
    Selectable::onPointerDown(pointer);
    if (!isInteractable()) {
        return;
    }
    dragging_ = true;
    grabOffset_ = 0;
    const RectTransform* handle = handle_.get();
    if (handle && handle->containsScreenPoint(pointer.position)) {
        const RectTransform& area = track();
        // Measured in the track's units, as followPointer() subtracts it there. Taking the handle
        // 5 units past its centre stores 5, so the handle does not jump to the pointer, and the
        // press alone leaves the value unchanged.
        grabOffset_ = along(area.screenToLocal(pointer.position), axis()) -
                      along(area.screenToLocal(handle->screenRect().center()), axis());
        return;
    }
    followPointer(pointer.position);
}

void Slider::onPointerUp(const PointerEventData& pointer) {
    Selectable::onPointerUp(pointer);
    dragging_ = false;
}

// Nothing to do: the press has already set dragging_ and grabOffset_.
void Slider::onBeginDrag(const PointerEventData&) {}

void Slider::onDrag(const PointerEventData& pointer) {
    // Checked again on each move, since the slider can be made non-interactable during a drag.
    if (dragging_ && isInteractable()) {
        followPointer(pointer.position);
    }
}

void Slider::onEndDrag(const PointerEventData&) {}

}  // namespace engine
