/*
 * Finds, decodes and caches pictures, sprites, atlases and materials. Each load resolves its
 * resource path to a file, looks that file up in the map for its kind and builds the asset only on
 * a miss. The maps own the assets, while callers get a Ref that does not keep them loaded by
 * itself but is counted by releaseUnreferenced(). Files that cannot be read or decoded are
 * reported to AssetFailures and give an empty result. Sprites share the textures held in
 * textures_, whereas each atlas owns a texture of its own.
 */
#include "engine/render/RenderAssets.h"

#include "engine/core/AssetFailures.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
namespace {

std::optional<Json> readJson(const std::filesystem::path& file) {
    // A file already known to have failed is not read or reported again.
    if (AssetFailures::known(file)) {
        return std::nullopt;
    }
    try {
        // A file that cannot be read becomes empty text, which the parser rejects, so it is
        // reported the same way as malformed JSON.
        return Json::parse(readFile(file).value_or(""));
    } catch (const Json::exception& e) {
        AssetFailures::report(file, e.what());
        return std::nullopt;
    }
}

std::unique_ptr<Texture> readTexture(const std::filesystem::path& file, std::string_view path) {
    if (AssetFailures::known(file)) {
        return nullptr;
    }
    const auto bytes = readFile(file);
    const std::string name = std::filesystem::path(path).filename().string();
    try {
        // Thrown inside the try so that an unreadable file, an undecodable picture and a decoder's
        // own exception all end in the same report and a null result.
        if (!bytes) {
            throw IOError("it cannot be read");
        }
        if (file.extension() == ".svg") {
            return Texture::fromSvg(name, *bytes);
        }
        if (auto image = decodeImage(*bytes)) {
            return std::make_unique<Texture>(name, std::move(*image));
        }
        throw FormatError("it is no picture");
    } catch (const std::exception& e) {
        AssetFailures::report(file, e.what());
        return nullptr;
    }
}

// Rect, pivot and pixels per unit of a sprite description, over the defaults given.
struct SpriteShape {
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;

    // Overwrites only the keys present, so whatever the shape held before serves as the default:
    // {"pivot": [0, 0]} on the result of wholeOf() keeps the full rect and the default pixels per
    // unit.
    void read(const Json& json, LoadContext& context) {
        if (json.contains("rect")) {
            FieldCodec<Rect>::read(json.at("rect"), rect, context);
        }
        if (json.contains("pivot")) {
            FieldCodec<Vector2>::read(json.at("pivot"), pivot, context);
        }
        if (json.contains("pixelsPerUnit")) {
            FieldCodec<float>::read(json.at("pixelsPerUnit"), pixelsPerUnit, context);
        }
    }
};

SpriteShape wholeOf(const Texture& texture) {
    // Only the rect is given; pivot and pixels per unit take their member defaults.
    return {{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())}};
}

// The maps are keyed by file, so an asset is found by comparing addresses one by one. It returns
// right after erasing, since the iterator is no longer valid then.
template <class Map>
bool eraseOwner(Map& map, const Object& asset) {
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (it->second.get() == &asset) {
            map.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace

const std::initializer_list<std::string_view> RenderAssets::kImageExtensions = {".png", ".svg",
                                                                                ".jpg"};

RenderAssets& RenderAssets::instance() {
    static RenderAssets assets;
    return assets;
}

Texture* RenderAssets::textureAt(const std::filesystem::path& file, std::string_view path) {
    // Indexing adds an empty slot on a miss. When reading fails the slot must go again, or
    // loadedCount() would count it and releaseUnreferenced() would dereference null.
    auto& slot = textures_[file];
    if (!slot) {
        slot = readTexture(file, path);
    }
    Texture* texture = slot.get();
    if (!texture) {
        textures_.erase(file);
    }
    return texture;
}

Ref<Texture> RenderAssets::loadTexture(std::string_view path) {
    const auto file = Resources::find(path, kImageExtensions);
    return file ? textureAt(*file, path) : nullptr;
}

Ref<Sprite> RenderAssets::loadSprite(std::string_view path) {
    const auto file = Resources::find(path, kImageExtensions);
    if (!file) {
        return nullptr;
    }
    // A cached sprite is returned as it was made, without reading its description again.
    if (auto found = sprites_.find(*file); found != sprites_.end()) {
        return found->second.get();
    }
    Texture* texture = textureAt(*file, path);
    if (!texture) {
        return nullptr;
    }
    SpriteShape shape = wholeOf(*texture);
    if (const auto description = Resources::find(path, {".sprite.json"})) {
        LoadContext context(description->string());
        const auto json = readJson(*description);
        try {
            if (json) {
                shape.read(*json, context);
            }
        } catch (const std::exception& e) {
            // A bad description does not stop the load: the sprite is made with whatever shape was
            // read up to then.
            AssetFailures::report(*description, e.what());
        }
    }
    try {
        auto sprite = Sprite::create(*texture, shape.rect, shape.pivot, shape.pixelsPerUnit);
        // Reached only when creation succeeded, so a failed sprite leaves no entry behind, though
        // its texture stays loaded.
        return (sprites_[*file] = std::move(sprite)).get();
    } catch (const std::exception& e) {
        AssetFailures::report(*file, std::string("no sprite can be made of it: ") + e.what());
        return nullptr;
    }
}

Ref<SpriteAtlas> RenderAssets::loadAtlas(std::string_view path) {
    const auto file = Resources::find(path, {".atlas.json"});
    if (!file) {
        return nullptr;
    }
    if (auto found = atlases_.find(*file); found != atlases_.end()) {
        return found->second.get();
    }
    const auto json = readJson(*file);
    if (!json) {
        return nullptr;
    }
    try {
        const std::string texturePath = json->at("texture").get<std::string>();
        const auto image = Resources::find(texturePath, kImageExtensions);
        // Read directly rather than through textureAt(), because the atlas takes ownership. A
        // texture loaded from the same file by loadTexture() is a separate object, and unloading
        // one leaves the other.
        auto texture = image ? readTexture(*image, texturePath) : nullptr;
        if (!texture) {
            throw IOError("its texture '" + texturePath + "' is missing");
        }
        auto atlas = std::make_unique<SpriteAtlas>(std::move(texture));
        atlas->setName(std::filesystem::path(path).filename().string());
        LoadContext context(file->string());
        for (const Json& entry : json->value("sprites", Json::array())) {
            // Each entry starts from the whole texture, so nothing carries over from the entry
            // before it.
            SpriteShape shape = wholeOf(atlas->texture());
            shape.read(entry, context);
            // An entry without a name throws, and the whole atlas is then dropped, as it enters
            // the map only after the last sprite.
            atlas->add(entry.at("name").get<std::string>(), shape.rect, shape.pivot,
                       shape.pixelsPerUnit);
        }
        return (atlases_[*file] = std::move(atlas)).get();
    } catch (const std::exception& e) {
        AssetFailures::report(*file, e.what());
        return nullptr;
    }
}

Ref<Material> RenderAssets::loadMaterial(std::string_view path) {
    const auto file = Resources::find(path, {".mat.json"});
    if (!file) {
        return nullptr;
    }
    if (auto found = materials_.find(*file); found != materials_.end()) {
        return found->second.get();
    }
    const auto json = readJson(*file);
    if (!json) {
        return nullptr;
    }
    const std::string shaderName = json->value("shader", Shader::kDefaultName);
    const Shader* shader = Shader::find(shaderName);
    // The material is still made and cached, so the warning does not repeat while it stays loaded.
    if (!shader) {
        Console::warning("The material " + std::string(path) + " names the unknown shader '" +
                         shaderName + "'; it draws with the default one.");
    }
    auto material = Material::create(shader ? *shader : Shader::defaultShader());
    material->setName(std::filesystem::path(path).filename().string());
    const Json floats = json->value("floats", Json::object());
    for (const auto& [key, value] : floats.items()) {
        // Values that are not numbers are skipped without a message.
        if (value.is_number()) {
            material->setFloat(key, value.get<float>());
        }
    }
    return (materials_[*file] = std::move(material)).get();
}

bool RenderAssets::unload(const Object& asset) {
    for (auto it = sprites_.begin(); it != sprites_.end(); ++it) {
        if (it->second.get() == &asset) {
            // The sprite's key is also its texture's key, so it has to be used before the sprite's
            // entry is erased.
            textures_.erase(it->first);
            sprites_.erase(it);
            return true;
        }
    }
    // Stops at the first map that held the asset; false means none did.
    return eraseOwner(textures_, asset) || eraseOwner(atlases_, asset) ||
           eraseOwner(materials_, asset);
}

void RenderAssets::unloadAll() {
    // Sprites go before the textures they refer to.
    sprites_.clear();
    textures_.clear();
    atlases_.clear();
    materials_.clear();
}

namespace {

// Every object holds one share of its own liveness; each Ref to it holds another.
bool referenced(const Object& asset) {
    return asset.liveness().use_count() > 1;
}

template <class Map>
std::size_t releaseUnreferencedOf(Map& assets) {
    // Dereferences every entry, so the maps must never hold a null asset.
    return std::erase_if(assets, [](const auto& entry) { return !referenced(*entry.second); });
}

}  // namespace

std::size_t RenderAssets::releaseUnreferenced() {
    // Sprites first: each refers to its texture.
    const std::size_t sprites = releaseUnreferencedOf(sprites_);
    // Counted after the sprites went, so a texture only its sprite referred to goes in the same
    // call: an unused sprite and its texture return 2.
    return sprites + releaseUnreferencedOf(textures_);
}

std::size_t RenderAssets::loadedCount() const {
    // A sprite and its texture count separately, so a first loadSprite() adds 2. An atlas counts
    // as 1, its own texture not included.
    return textures_.size() + sprites_.size() + atlases_.size() + materials_.size();
}

}  // namespace engine
