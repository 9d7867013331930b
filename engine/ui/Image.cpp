/*
 * Draws one item per image, covering either the whole rectangle or the largest area inside it that
 * keeps the sprite's shape.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::describe(Fields<Image>& f) {
    f.inherit<Graphic>()
        .field("sprite", &Image::sprite_)
        .field("preserveAspect", &Image::preserveAspect_);
}

Rect Image::drawnRect() const {
    const RectTransform* rect = rectTransform();
    if (!rect) {
        return {};
    }
    const Rect full = rect->screenRect();
    const Sprite* picture = sprite_.get();
    if (!preserveAspect_ || !picture || picture->rect().height <= 0 || full.height <= 0) {
        return full;
    }
    const float pictureAspect = picture->rect().width / picture->rect().height;
    // Here scale is the fitted height. A 200 by 100 sprite has aspect 2, so in a 300 by 300
    // rectangle it is min(150, 300) = 150, giving 300 by 150. The pivot shares out the spare room:
    // at 0.5 the picture sits 75 pixels up.
    const float scale = std::min(full.width / pictureAspect, full.height);
    const float width = scale * pictureAspect;
    const float height = scale;
    const Vector2 pivot = rect->pivot();
    return {full.x + (full.width - width) * pivot.x, full.y + (full.height - height) * pivot.y,
            width, height};
}

void Image::submit(DrawList& list, const Canvas& canvas) {
    DrawItem item = itemFor(canvas, drawnRect());
    if (const Sprite* picture = sprite_.get()) {
        item.texture = picture->texture();
        item.source = picture->rect();
    }
    list.add(std::move(item));
}

}  // namespace engine
