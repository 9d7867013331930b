/*
 * Keeps its own copy of a shader and of the shader's float values, and finds the effect's strength
 * among them by the parameter name the shader gives.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(const Shader& shader)
    : name_(shader.name), shader_(shader), floats_(shader.floats) {}

std::unique_ptr<Material> Material::create(const Shader& shader) {
    return std::make_unique<Material>(shader);
}

// The new material starts with the shader's name and values, which this one's then replace.
std::unique_ptr<Material> Material::clone() const {
    auto copy = create(shader_);
    copy->name_ = name_;
    copy->floats_ = floats_;
    return copy;
}

bool Material::hasFloat(std::string_view parameter) const {
    return floats_.contains(parameter);
}

float Material::getFloat(std::string_view parameter) const {
    const auto it = floats_.find(parameter);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view parameter, float value) {
    floats_.insert_or_assign(std::string(parameter), value);
}

float Material::effectAmount() const {
    if (shader_.effect == ShaderEffect::None) {
        return 0;
    }
    // Stored values are not limited, so 1.5 is kept but acts as 1; a missing parameter counts as
    // 0.
    return std::clamp(getFloat(shader_.effectParameter), 0.0f, 1.0f);
}

}  // namespace engine
