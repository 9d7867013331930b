/*
 * Turns a sprite, a colour and two flip flags into one draw item per submission. The same local
 * rectangle, mirrored about the pivot, serves both drawing and the world bounds, so the two agree.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/core/Transform.h"
#include "engine/render/BoundingRect.h"

namespace engine {

void SpriteRenderer::describe(Fields<SpriteRenderer>& f) {
    f.inherit<Renderer>()
        .field("sprite", &SpriteRenderer::sprite_)
        .field("color", &SpriteRenderer::color_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_);
}

// Needs a sprite, so both callers check for one first.
Rect SpriteRenderer::localRect() const {
    Rect r = sprite_->bounds();
    if (flipX_) {
        // A rectangle from -0.25 to 0.75 becomes one from -0.75 to 0.25, with its width unchanged.
        r.x = -r.xMax();
    }
    if (flipY_) {
        r.y = -r.yMax();
    }
    return r;
}

Rect SpriteRenderer::bounds() const {
    const Vector3 origin = transform().position();
    if (!sprite_) {
        return {origin.x, origin.y, 0, 0};
    }
    DrawItem probe;
    probe.place(transform().localToWorldMatrix(), localRect());
    return boundingRect(probe.corners);
}

void SpriteRenderer::submit(DrawList& list) {
    if (!sprite_ || !sprite_->texture()) {
        return;
    }
    DrawItem item;
    item.texture = sprite_->texture();
    item.source = sprite_->rect();
    item.place(transform().localToWorldMatrix(), localRect());
    // The mirrored rectangle only moves the quad; swapping its corners is what mirrors the
    // picture. With both flips each corner trades places with the opposite one.
    if (flipX_) {
        std::swap(item.corners[0], item.corners[1]);
        std::swap(item.corners[3], item.corners[2]);
    }
    if (flipY_) {
        std::swap(item.corners[0], item.corners[3]);
        std::swap(item.corners[1], item.corners[2]);
    }
    item.color = color_;
    stamp(item);
    list.add(std::move(item));
}

}  // namespace engine
