#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Base of the widgets a pointer works: it can be made non-interactable, is pressed, hovered and
// selected, and tints its target graphic (its own graphic unless set) by its state.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    static void describe(Fields<Selectable>& f);

    bool interactable() const noexcept { return interactable_; }
    void setInteractable(bool interactable);
    // Interactable, enabled and on an active object.
    bool isInteractable() const;
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void setTargetGraphic(Ref<Graphic> graphic);
    const ColorBlock& colors() const noexcept { return colors_; }
    void setColors(const ColorBlock& colors);

    State state() const;
    bool isPressed() const noexcept { return pressed_; }
    bool isSelected() const;

    void onPointerDown(const PointerEventData& pointer) override;
    void onPointerUp(const PointerEventData& pointer) override;
    void onPointerEnter(const PointerEventData& pointer) override;
    void onPointerExit(const PointerEventData& pointer) override;
    void onSelect() override;
    void onDeselect() override;

protected:
    Selectable() = default;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void refreshTint();

private:
    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    ColorBlock colors_;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
