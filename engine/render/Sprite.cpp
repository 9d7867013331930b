/*
 * Builds sprites from a rectangle of a texture and computes their size in world units. The
 * constructor checks its arguments, and both create functions and clone go through it, so they
 * obey the same limits.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include "engine/core/Errors.h"

namespace engine {

Sprite::Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {
    if (!texture_) {
        throw ArgumentNullError("texture");
    }
    // Written as a negation so that NaN, which fails every comparison, is rejected too.
    if (!(pixelsPerUnit > 0)) {
        throw ArgumentOutOfRangeError("pixelsPerUnit", "Pixels per unit must be above 0.");
    }
    // The edges may touch the texture's border: x = 32 with width 32 fits a texture 64 pixels
    // wide.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.xMax() <= static_cast<float>(texture_->width()) &&
                        rect.yMax() <= static_cast<float>(texture_->height());
    if (!inside) {
        std::ostringstream message;
        message << "Could not create sprite (" << rect.x << ", " << rect.y << ", " << rect.width
                << ", " << rect.height << ") from a " << texture_->width() << "x"
                << texture_->height() << " texture.";
        throw ArgumentError(message.str());
    }
    name_ = texture_->name();
}

std::unique_ptr<Sprite> Sprite::create(Ref<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    return std::make_unique<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::unique_ptr<Sprite> Sprite::create(Texture& texture) {
    return create(
        texture, {0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())});
}

std::unique_ptr<Sprite> Sprite::clone() const {
    auto copy = create(texture_, rect_, pivot_, pixelsPerUnit_);
    // The constructor names a sprite after its texture, so a name set later has to be copied
    // separately.
    copy->name_ = name_;
    return copy;
}

Rect Sprite::bounds() const {
    const float w = rect_.width / pixelsPerUnit_;
    const float h = rect_.height / pixelsPerUnit_;
    // For 200 by 100 pixels at 100 per unit with a central pivot, this gives x = -1, y = -0.5,
    // width 2 and height 1.
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

}  // namespace engine
