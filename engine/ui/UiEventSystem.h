#pragma once

#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

// Routes the pointer (mouse button 0, or the first finger) to UI elements at the start of each
// frame, right after input and before any component's step, so that scene code can ask whether
// the UI took the pointer and leave it alone. Keeps the UI's selected object: a press selects
// the element pressed (or nothing), and the selected element is updated once per frame.
class UiEventSystem final : public FrameSystem {
public:
    UiEventSystem();

    static UiEventSystem& current();

    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    // Enabled canvases, the topmost first: overlays by descending sorting order, then those in
    // a camera's space by descending sorting layer and order.
    std::vector<Canvas*> canvasesTopFirst() const;

    // The topmost graphic under a screen point that takes pointer hits.
    Graphic* raycast(Vector2 screen) const;

    void beginFrame() override;

    // The pointer is over a UI element this frame.
    bool isPointerOverWidget() const { return static_cast<bool>(pointer_.hit); }
    SceneObject* widgetUnderPointer() const { return pointer_.hit.get(); }
    // The UI element that took the press now held, or released this frame; null when the press
    // began outside the UI.
    SceneObject* pressedWidget() const { return pointer_.pressed.get(); }
    const PointerEventData& pointer() const noexcept { return pointer_; }

    SceneObject* selected() const { return selected_.get(); }
    // Deselects the previous object and selects this one (null for none).
    void setSelected(SceneObject* object);

private:
    void track(Vector2 position, bool hovering);
    void press();
    void move();
    void release();
    void hover(SceneObject* hit);
    void updateSelected();

    std::vector<Ref<Canvas>> canvases_;
    PointerEventData pointer_;
    // Objects the pointer is over, from the hit up through its ancestors.
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> pressHandler_;
    Ref<SceneObject> dragHandler_;
    Ref<SceneObject> selected_;
    bool pressing_ = false;
    bool releasedLastFrame_ = false;
};

}  // namespace engine
