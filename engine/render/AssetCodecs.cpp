/*
 * Turns the sprite and material values of scene JSON into shared references by asking RenderAssets
 * for the asset at the given path. Both readers empty the field first, so null or a failed load
 * leaves it empty, and a failed load is passed to Resources together with the endings of the files
 * that could have held the asset. A sprite may also be given as an object, which is resolved in
 * two steps: the atlas, then the name within it.
 */
#include "engine/render/AssetCodecs.h"

#include "engine/platform/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

std::string pathOf(const Json& json, LoadContext& context) {
    if (!json.is_string()) {
        context.fail("expected a resource path");
    }
    return json.get<std::string>();
}

Ref<Sprite> atlasSprite(const Json& json, LoadContext& context) {
    // Checked before at(), which throws the JSON library's own error for a missing key.
    if (!json.contains("atlas") || !json.contains("name")) {
        context.fail("expected a resource path or {\"atlas\": path, \"name\": sprite}");
    }
    const std::string atlasPath = pathOf(json.at("atlas"), context);
    const std::string name = pathOf(json.at("name"), context);
    const Ref<SpriteAtlas> atlas = RenderAssets::instance().loadAtlas(atlasPath);
    if (!atlas) {
        Resources::reportUnlessPresent(atlasPath, {".atlas.json"}, "sprite atlas");
        return nullptr;
    }
    Sprite* sprite = atlas->find(name);
    if (!sprite) {
        // The reported key joins file and sprite, as in Atlases/Buttons.atlas.json#play, which
        // tells two names missing from one atlas apart.
        Resources::reportUnlessPresent(atlasPath + ".atlas.json#" + name, {},
                                       "sprite in the atlas");
    }
    return sprite;
}

}  // namespace

void FieldCodec<Ref<Sprite>>::read(const Json& json, Ref<Sprite>& value, LoadContext& context) {
    value.reset();
    if (json.is_null()) {
        return;
    }
    if (json.is_object()) {
        value = atlasSprite(json, context);
        return;
    }
    const std::string path = pathOf(json, context);
    value = RenderAssets::instance().loadSprite(path);
    if (!value) {
        Resources::reportUnlessPresent(path, RenderAssets::kImageExtensions, "sprite");
    }
}

void FieldCodec<Ref<Material>>::read(const Json& json, Ref<Material>& value, LoadContext& context) {
    value.reset();
    if (json.is_null()) {
        return;
    }
    const std::string path = pathOf(json, context);
    value = RenderAssets::instance().loadMaterial(path);
    if (!value) {
        Resources::reportUnlessPresent(path, {".mat.json"}, "material");
    }
}

}  // namespace engine
