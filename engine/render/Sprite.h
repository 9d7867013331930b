#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/AssetCodecs.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture cut from a texture: a rectangle in texture pixels (from the lower-left corner), a
// pivot as a fraction of that rectangle, and how many pixels make one world unit.
class Sprite final : public Object {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    // Fails when the rectangle leaves the texture or pixels per unit is not positive.
    Sprite(Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = kDefaultPixelsPerUnit);
    static std::unique_ptr<Sprite> create(Ref<Texture> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);
    // The whole texture, pivot at the centre.
    static std::unique_ptr<Sprite> create(Texture& texture);
    std::unique_ptr<Sprite> clone() const;

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const Ref<Texture>& texture() const noexcept { return texture_; }
    Rect rect() const noexcept { return rect_; }
    Vector2 pivot() const noexcept { return pivot_; }
    float pixelsPerUnit() const noexcept { return pixelsPerUnit_; }

    // The sprite's extent in its own world units, around the pivot at (0, 0).
    Rect bounds() const;

private:
    std::string name_;
    Ref<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
