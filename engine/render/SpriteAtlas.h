#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Many sprites cut from one texture, found by name.
class SpriteAtlas final : public Object {
public:
    explicit SpriteAtlas(std::unique_ptr<Texture> texture);

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Texture& texture() const noexcept { return *texture_; }

    // Fails on a name already in the atlas.
    Sprite& add(std::string name, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
    std::size_t spriteCount() const noexcept { return sprites_.size(); }
    std::vector<std::string> spriteNames() const;
    // The atlas's own sprite of that name; null when there is none.
    Sprite* find(std::string_view name) const;
    // A copy of the named sprite for the caller to own; nothing when there is no such sprite.
    std::unique_ptr<Sprite> getSprite(std::string_view name) const;

private:
    std::string name_;
    std::unique_ptr<Texture> texture_;
    std::vector<std::unique_ptr<Sprite>> sprites_;
};

}  // namespace engine
