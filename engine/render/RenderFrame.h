#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;

// One quad as it will be drawn: in screen pixels from the lower-left corner.
struct DrawCommand {
    Ref<Texture> texture;
    // False for a flat quad; true with an empty `texture` when the texture went away.
    bool textured = false;
    Rect source;
    std::array<Vector2, 4> corners{};
    Color color;
    ShaderEffect effect = ShaderEffect::None;
    float effectAmount = 0;
    int layer = 0;
    int order = 0;
    // Distance in front of the camera; 0 for screen items.
    float depth = 0;
    Ref<Component> owner;

    // The path of the owner's object, "" when it is gone.
    std::string ownerPath() const;
    std::string layerName() const;
    // The smallest screen rectangle holding the quad.
    Rect screenBounds() const;
};

// What one camera draws: its viewport in pixels, its clear colour (when it clears), its commands
// in drawing order.
struct CameraPass {
    Ref<Camera> camera;
    Rect viewport;
    std::optional<Color> clear;
    std::vector<DrawCommand> commands;
};

// Everything drawn in one frame: the target is cleared black, then each camera's pass, then the
// screen items.
struct RenderFrame {
    int width = 0;
    int height = 0;
    std::vector<CameraPass> passes;
    std::vector<DrawCommand> overlay;

    // Every command in drawing order.
    std::vector<const DrawCommand*> commands() const;
};

// Where frames go: a window, an offscreen image. The headless backend has none and keeps only the
// frame itself.
class RenderTarget {
public:
    virtual ~RenderTarget() = default;
    virtual void render(const RenderFrame& frame) = 0;
};

}  // namespace engine
