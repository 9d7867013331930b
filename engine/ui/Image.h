#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over its rectangle (or fitted inside it, keeping its shape), tinted by its
// colour; without a sprite, a rectangle of the colour.
class Image final : public Graphic {
public:
    static void describe(Fields<Image>& f);

    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Ref<Sprite> sprite) { sprite_ = std::move(sprite); }
    bool preserveAspect() const noexcept { return preserveAspect_; }
    void setPreserveAspect(bool preserve) noexcept { preserveAspect_ = preserve; }

    // The screen rectangle the picture fills.
    Rect drawnRect() const;
    void submit(DrawList& list, const Canvas& canvas) override;

private:
    Ref<Sprite> sprite_;
    bool preserveAspect_ = false;
};

}  // namespace engine
