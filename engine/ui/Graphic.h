#pragma once

#include "engine/core/Color.h"
#include "engine/core/Colored.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of what a canvas draws: something coloured filling its object's rectangle. A graphic
// that takes pointer hits hides what lies below it from the pointer. A tint, set by the widget
// the graphic shows, multiplies the colour when drawn.
class Graphic : public Component, public Colored {
public:
    static void describe(Fields<Graphic>& f);

    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }
    Color tint() const noexcept { return tint_; }
    void setTint(Color tint) noexcept { tint_ = tint; }
    // What the graphic is drawn with (its shader's effect and parameters), shared with whoever
    // else holds it; none draws plainly.
    Material* material() const { return material_.get(); }
    void setMaterial(Ref<Material> material) { material_ = std::move(material); }
    bool raycastTarget() const noexcept { return raycastTarget_; }
    void setRaycastTarget(bool target) noexcept { raycastTarget_ = target; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // Takes pointer hits and covers the screen point.
    bool raycast(Vector2 screen) const;

    // Adds what this graphic draws on its canvas.
    virtual void submit(DrawList& list, const Canvas& canvas) = 0;

protected:
    Graphic() = default;
    // What every item of this graphic shares: colour, effect, layer, order, owner, space.
    DrawItem baseItem(const Canvas& canvas);
    // An item covering `screenRect` (pixels) on the canvas.
    DrawItem itemFor(const Canvas& canvas, Rect screenRect);
    // The colour drawn: the colour times the tint.
    Color drawColor() const { return color_ * tint_; }

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    Ref<Material> material_;
    bool raycastTarget_ = true;
};

}  // namespace engine
