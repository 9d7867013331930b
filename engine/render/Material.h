#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/AssetCodecs.h"
#include "engine/render/Shader.h"

namespace engine {

// A shader with values for its named float parameters. Renderers share a material or own a copy
// of it made on first change.
class Material final : public Object {
public:
    explicit Material(const Shader& shader = Shader::defaultShader());
    static std::unique_ptr<Material> create(const Shader& shader);
    std::unique_ptr<Material> clone() const;

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const Shader& shader() const noexcept { return shader_; }

    bool hasFloat(std::string_view parameter) const;
    // 0 for a parameter the material does not have.
    float getFloat(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);

    ShaderEffect effect() const noexcept { return shader_.effect; }
    // The effect's strength in [0, 1].
    float effectAmount() const;

private:
    std::string name_;
    Shader shader_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
