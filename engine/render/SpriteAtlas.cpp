/*
 * Owns a texture together with the sprites cut from it, and looks them up by name in the order
 * they were added. Callers get either a reference to the atlas's own sprite or a copy of their
 * own.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::unique_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (!texture_) {
        throw ArgumentNullError("texture");
    }
    name_ = texture_->name();
}

Sprite& SpriteAtlas::add(std::string name, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    const auto same = [&](const auto& s) { return s->name() == name; };
    if (std::any_of(sprites_.begin(), sprites_.end(), same)) {
        throw DuplicateKeyError("The atlas '" + name_ + "' already has a sprite named '" + name +
                                "'.");
    }
    // Creating the sprite can throw on a bad rectangle, which leaves the list as it was.
    auto sprite = Sprite::create(*texture_, rect, pivot, pixelsPerUnit);
    sprite->setName(std::move(name));
    // The list holds pointers, so references returned earlier stay valid when it grows.
    sprites_.push_back(std::move(sprite));
    return *sprites_.back();
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
    std::vector<std::string> names;
    for (const auto& s : sprites_) {
        names.push_back(s->name());
    }
    return names;
}

Sprite* SpriteAtlas::find(std::string_view name) const {
    for (const auto& s : sprites_) {
        if (s->name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

std::unique_ptr<Sprite> SpriteAtlas::getSprite(std::string_view name) const {
    const Sprite* found = find(name);
    // Changes to the copy, such as a new name, do not affect later lookups in the atlas.
    return found ? found->clone() : nullptr;
}

}  // namespace engine
