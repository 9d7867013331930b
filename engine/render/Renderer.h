#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace engine {

// Base of the components that draw in the world: a sorting layer by name, an order within it and
// a material. It takes part in drawing while it is enabled on an active object.
class Renderer : public Component, public Drawable {
public:
    static void describe(Fields<Renderer>& f);

    const std::string& sortingLayerName() const noexcept { return layerName_; }
    // An unknown name draws on "Default" (with a warning) but is kept as given.
    void setSortingLayerName(std::string name);
    // The layer's index in the project's list.
    int sortingLayer() const noexcept { return layer_; }
    int sortingOrder() const noexcept { return order_; }
    void setSortingOrder(int order) noexcept { order_ = order; }

    // The material shared with other renderers; none draws with the default shader.
    Material* sharedMaterial() const;
    void setSharedMaterial(Ref<Material> material);
    // This renderer's own material: a copy of the shared one made on first use, so that changing
    // it changes no other renderer.
    Material& material();

    // The world rectangle the renderer covers.
    virtual Rect bounds() const = 0;

protected:
    Renderer();
    void onEnable() override;
    void onDisable() override;
    // Fills in what every item of this renderer shares: layer, order, effect, owner.
    void stamp(DrawItem& item);

private:
    std::string layerName_;
    int layer_ = 0;
    int order_ = 0;
    Ref<Material> shared_;
    std::unique_ptr<Material> own_;
};

}  // namespace engine
