#pragma once

#include <condition_variable>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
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

    // Reads the SVG picture of a texture path on the calling thread, which may be any thread, so
    // that its first loadTexture or loadSprite takes it ready-made (waiting for it while it is
    // being read) instead of drawing it or reading it from the raster cache. SVG pictures are the
    // ones that take long. What cannot be read is left for the load to read and report; a
    // picture read ahead that is not loaded is dropped once two scene loads have been drawn.
    void prefetch(std::string_view path);

    // Releases a loaded asset; references to it read as empty from now on. Unloading a sprite
    // also releases the texture loaded for it. False when the asset did not come from here.
    bool unload(const Object& asset);
    void unloadAll();
    // Releases the textures and sprites no Ref refers to (a sprite's own counts for its texture):
    // what only the scenes that ended used. Atlases and materials stay. Returns how many went.
    std::size_t releaseUnreferenced();
    std::size_t loadedCount() const;

private:
    struct ReadAhead {
        std::unique_ptr<Texture> texture;
        bool reading = true;
        int loadsDrawn = 0;
    };

    Texture* textureAt(const std::filesystem::path& file, std::string_view path);
    std::unique_ptr<Texture> takeReadAhead(const std::filesystem::path& file);
    void dropStaleReadAheads();

    std::map<std::filesystem::path, std::unique_ptr<Texture>> textures_;
    std::map<std::filesystem::path, std::unique_ptr<Sprite>> sprites_;
    std::map<std::filesystem::path, std::unique_ptr<SpriteAtlas>> atlases_;
    std::map<std::filesystem::path, std::unique_ptr<Material>> materials_;
    // Shared with the threads that read ahead.
    std::mutex readAheadMutex_;
    std::condition_variable readAheadDone_;
    std::map<std::filesystem::path, ReadAhead> readAhead_;
};

}  // namespace engine
