/*
 * Fills in parts of a quad before it is submitted: its corners, its source area and its shader
 * effect.
 */
#include "engine/render/DrawItem.h"

#include "engine/render/Material.h"

namespace engine {

void DrawItem::place(const Matrix4& toWorld, Rect local) {
    // The order must match that of the source's corners, starting at the lower left.
    corners = {toWorld.multiplyPoint({local.x, local.y, 0}),
               toWorld.multiplyPoint({local.xMax(), local.y, 0}),
               toWorld.multiplyPoint({local.xMax(), local.yMax(), 0}),
               toWorld.multiplyPoint({local.x, local.yMax(), 0})};
}

// Reads `texture`, which must be set first.
void DrawItem::useWholeTexture() {
    source = texture ? Rect{0, 0, static_cast<float>(texture->width()),
                            static_cast<float>(texture->height())}
                     : Rect{};
}

void DrawItem::useMaterial(const Material* material) {
    effect = material ? material->effect() : ShaderEffect::None;
    effectAmount = material ? material->effectAmount() : 0.0f;
}

}  // namespace engine
