#pragma once

#include "engine/core/Color.h"
#include "engine/core/Colored.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its object's transform, tinted by a colour, optionally mirrored about the
// sprite's pivot.
class SpriteRenderer final : public Renderer, public Colored {
public:
    static void describe(Fields<SpriteRenderer>& f);

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }
    bool flipX() const noexcept { return flipX_; }
    void setFlipX(bool flip) noexcept { flipX_ = flip; }
    bool flipY() const noexcept { return flipY_; }
    void setFlipY(bool flip) noexcept { flipY_ = flip; }

    // The world rectangle of the sprite; an empty one at the object's position without a sprite.
    Rect bounds() const override;
    void submit(DrawList& list) override;

private:
    Rect localRect() const;

    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
