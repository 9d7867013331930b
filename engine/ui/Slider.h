#pragma once

#include <span>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value between a minimum and a maximum chosen by pressing or dragging along a bar. The fill
// stretches from the bar's start to the value; the handle's anchors sit at the value, across the
// handle's parent (the handle area). A press on the handle drags it from where it was taken;
// a press elsewhere on the bar jumps there.
class Slider final : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void describe(Fields<Slider>& f);

    float minValue() const noexcept { return min_; }
    float maxValue() const noexcept { return max_; }
    void setRange(float minValue, float maxValue);
    bool wholeNumbers() const noexcept { return wholeNumbers_; }
    void setWholeNumbers(bool whole);
    Direction direction() const noexcept { return direction_; }
    void setDirection(Direction direction);

    // Clamped to the range (and rounded with whole numbers).
    float value() const;
    // Raises onValueChanged when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    RectTransform* fillRect() const { return fill_.get(); }
    void setFillRect(Ref<RectTransform> fill);
    RectTransform* handleRect() const { return handle_.get(); }
    void setHandleRect(Ref<RectTransform> handle);

    // Between a press on the slider and its release.
    bool isDragging() const noexcept { return dragging_; }

    Event<float> onValueChanged;

    void onPointerDown(const PointerEventData& pointer) override;
    void onPointerUp(const PointerEventData& pointer) override;
    void onBeginDrag(const PointerEventData& pointer) override;
    void onDrag(const PointerEventData& pointer) override;
    void onEndDrag(const PointerEventData& pointer) override;

protected:
    void awake() override;

private:
    float constrain(float value) const;
    void set(float value, bool notify);
    void updateVisuals();
    const RectTransform& track() const;
    int axis() const;
    bool reversed() const;
    void followPointer(Vector2 screen);

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
    bool dragging_ = false;
    // Where the handle was taken, along the track, from its centre.
    float grabOffset_ = 0;
};

std::span<const EnumName<Slider::Direction>> enumNames(Slider::Direction);

}  // namespace engine
