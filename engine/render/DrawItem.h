#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material;

// World items are seen through every camera and sorted with the scene; screen items are drawn over
// everything, after the cameras, in screen pixels from the lower-left corner.
enum class DrawSpace { World, Screen };

// One textured (or flat) quad handed to the renderer for this frame. Sprite renderers, texts, UI
// images and particles all reduce to these.
struct DrawItem {
    // Empty: a flat quad in `color`.
    Ref<Texture> texture;
    // The part of the texture to draw, in pixels from its lower-left corner.
    Rect source;
    // Where the source's lower-left, lower-right, upper-right and upper-left corners go: world
    // units, or screen pixels for screen items. Swapping corners flips the picture.
    std::array<Vector3, 4> corners{};
    Color color = Color::white();
    ShaderEffect effect = ShaderEffect::None;
    float effectAmount = 0;
    DrawSpace space = DrawSpace::World;
    // Index in the project's sorting layers, then order within the layer.
    int layer = 0;
    int order = 0;
    // What asked for it, named in the draw list.
    Ref<Component> owner;

    // Places `local` (a rectangle in the owner's units) through a local-to-world matrix.
    void place(const Matrix4& toWorld, Rect local);
    // The whole texture as the source.
    void useWholeTexture();
    // Takes the effect of a material; none keeps the default drawing.
    void useMaterial(const Material* material);
};

}  // namespace engine
