#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// What a UI component takes part in. The UI event system sends each event to the components of
// the nearest object, from the one under the pointer up through its ancestors, that handle it.

class PointerEnterHandler {
public:
    virtual void onPointerEnter(const PointerEventData& pointer) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void onPointerExit(const PointerEventData& pointer) = 0;

protected:
    ~PointerExitHandler() = default;
};

class PointerDownHandler {
public:
    virtual void onPointerDown(const PointerEventData& pointer) = 0;

protected:
    ~PointerDownHandler() = default;
};

// Sent to the element that took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual void onPointerUp(const PointerEventData& pointer) = 0;

protected:
    ~PointerUpHandler() = default;
};

// A press and a release over the same element.
class PointerClickHandler {
public:
    virtual void onPointerClick(const PointerEventData& pointer) = 0;

protected:
    ~PointerClickHandler() = default;
};

// Moves of the pointer while it is held after a press on the element.
class DragHandler {
public:
    virtual void onBeginDrag(const PointerEventData& pointer) = 0;
    virtual void onDrag(const PointerEventData& pointer) = 0;
    virtual void onEndDrag(const PointerEventData& pointer) = 0;

protected:
    ~DragHandler() = default;
};

// The UI's selected object changing to, or away from, the element.
class SelectHandler {
public:
    virtual void onSelect() = 0;
    virtual void onDeselect() = 0;

protected:
    ~SelectHandler() = default;
};

// Called once per frame, early, on the selected element.
class UpdateSelectedHandler {
public:
    virtual void onUpdateSelected() = 0;

protected:
    ~UpdateSelectedHandler() = default;
};

}  // namespace engine
