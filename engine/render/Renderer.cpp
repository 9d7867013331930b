/*
 * Keeps a component in the render system's list while it is enabled, and fills its draw items with
 * layer, order, material and owner. The layer name is turned into an index when it is set, so
 * stamping an item needs no lookup. A private material, once made, hides the shared one until
 * setSharedMaterial drops it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/AssetCodecs.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine {

Renderer::Renderer() : layerName_(SortingLayers::kDefault) {}

void Renderer::describe(Fields<Renderer>& f) {
    f.property("enabled", &Renderer::enabled, &Renderer::setEnabled)
        .property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::setSortingLayerName)
        .property("sortingOrder", &Renderer::sortingOrder, &Renderer::setSortingOrder)
        .field("material", &Renderer::shared_);
}

void Renderer::setSortingLayerName(std::string name) {
    // The lookup has to come before the move, which leaves the name's contents unspecified.
    layer_ = SortingLayers::current().indexOf(name);
    layerName_ = std::move(name);
}

Material* Renderer::sharedMaterial() const {
    return own_ ? own_.get() : shared_.get();
}

void Renderer::setSharedMaterial(Ref<Material> material) {
    shared_ = std::move(material);
    own_.reset();
}

Material& Renderer::material() {
    if (!own_) {
        own_ = shared_ ? shared_->clone() : Material::create(Shader::defaultShader());
    }
    return *own_;
}

void Renderer::onEnable() {
    Runtime::current().system<RenderSystem>().add(*this);
}

void Renderer::onDisable() {
    // The system may no longer exist here, and then there is no list to leave.
    if (auto* system = Runtime::current().findSystem<RenderSystem>()) {
        system->remove(*this);
    }
}

void Renderer::stamp(DrawItem& item) {
    item.layer = layer_;
    item.order = order_;
    item.useMaterial(sharedMaterial());
    item.owner = this;
}

}  // namespace engine
