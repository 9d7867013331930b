#pragma once

#include <string>

#include "engine/scene/FieldCodec.h"

namespace engine {

class Material;
class Sprite;

// Scene files name sprites and materials by resource path: "sprite": "Sprites/Box", or a sprite of
// an atlas: "sprite": {"atlas": "Atlases/Buttons", "name": "play"}. null is none; a path with
// nothing that can be used behind it leaves the field empty (nothing is drawn) and is reported
// once. Included by Sprite.h and Material.h, so that every field of these types reads this way.
template <>
struct FieldCodec<Ref<Sprite>> {
    static void read(const Json& json, Ref<Sprite>& value, LoadContext& context);
    static void copy(const Ref<Sprite>& from, Ref<Sprite>& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Ref<Material>> {
    static void read(const Json& json, Ref<Material>& value, LoadContext& context);
    static void copy(const Ref<Material>& from, Ref<Material>& to, const CopyContext&) {
        to = from;
    }
};

}  // namespace engine
