#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/FieldCodec.h"

namespace engine {

// What a shader does to the pixels it draws, beyond tinting them with the draw colour.
enum class ShaderEffect {
    None,
    // Blends the sprite's colours towards their grey by the effect parameter (0 colour, 1 grey).
    Grayscale,
};
std::span<const EnumName<ShaderEffect>> enumNames(ShaderEffect);

// A named way of drawing, with the float parameters its materials start with. "Sprites/Default"
// is built in; the others are packaged as Resources/Shaders/<any>.shader.json:
//   {"name": "Sprites/Grey", "effect": "Grayscale",
//    "effectParameter": "_Amount", "floats": {"_Amount": 1}}
struct Shader {
    std::string name;
    ShaderEffect effect = ShaderEffect::None;
    std::string effectParameter;
    std::map<std::string, float, std::less<>> floats;

    static constexpr const char* kDefaultName = "Sprites/Default";

    // Nothing when no shader of that name is packaged. The result stays valid until the content
    // folder changes; materials keep their own copy.
    static const Shader* find(std::string_view name);
    static const Shader& defaultShader();
};

}  // namespace engine
