#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

// Packaged pictures and materials, by resource path without extension, loaded on first request
// and kept until unloaded, or for textures and sprites, until nothing refers to them any more
// when a scene has been loaded (see releaseUnreferenced):
// - textures: <path>.png, <path>.svg or <path>.jpg;
// - sprites: the whole texture of the same path, pivot at the centre, 100 pixels per unit, unless
//   <path>.sprite.json says otherwise: {"rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit": n};
// - atlases: <path>.atlas.json: {"texture": "<texture path>",
//   "sprites": [{"name": "...", "rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit": n}]};
// - materials: <path>.mat.json: {"shader": "Sprites/Grey", "floats": {"_Amount":
// 1}}. A missing resource gives an empty reference; one that cannot be read also logs an error.
class RenderAssets {
public:
    static RenderAssets& instance();
    // What a texture's file may end with, in the order they are looked for.
    static const std::initializer_list<std::string_view> kImageExtensions;

    Ref<Texture> loadTexture(std::string_view path);
    Ref<Sprite> loadSprite(std::string_view path);
    Ref<SpriteAtlas> loadAtlas(std::string_view path);
    Ref<Material> loadMaterial(std::string_view path);

    // Releases a loaded asset; references to it read as empty from now on. Unloading a sprite
    // also releases the texture loaded for it. False when the asset did not come from here.
    bool unload(const Object& asset);
    void unloadAll();
    // Releases the textures and sprites no Ref refers to (a sprite's own counts for its texture):
    // what only the scenes that ended used. Atlases and materials stay. Returns how many went.
    std::size_t releaseUnreferenced();
    std::size_t loadedCount() const;

private:
    Texture* textureAt(const std::filesystem::path& file, std::string_view path);

    std::map<std::filesystem::path, std::unique_ptr<Texture>> textures_;
    std::map<std::filesystem::path, std::unique_ptr<Sprite>> sprites_;
    std::map<std::filesystem::path, std::unique_ptr<SpriteAtlas>> atlases_;
    std::map<std::filesystem::path, std::unique_ptr<Material>> materials_;
};

}  // namespace engine
