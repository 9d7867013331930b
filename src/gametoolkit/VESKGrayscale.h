#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// Turns the sprite of its object grey (intensity 1) or back to its colours (0), through the
// shared greyscale material. Without the shader the sprite is faded instead.
class VESKGrayscale final : public engine::Component {
public:
    static constexpr const char* kShaderName = "Sprites/VESKGrayScale";
    static constexpr const char* kAmountParameter = "_EffectAmount";

    static void describe(engine::Fields<VESKGrayscale>& f) {
        f.field("_intensity", &VESKGrayscale::_intensity)
            .method("SetGrayScale", &VESKGrayscale::SetGrayScale)
            .method("SetColored", &VESKGrayscale::SetColored);
    }

    float Intensity() const noexcept { return _intensity; }
    void setIntensity(float intensity);
    // Neither changes the stored intensity.
    void SetGrayScale() { apply(1); }
    void SetColored() { apply(0); }

protected:
    void awake() override;
    void update() override;

private:
    void apply(float intensity);

    // Made once from the shader, for every greyscale sprite.
    inline static std::unique_ptr<engine::Material> GrayScaleMaterial;
    float _intensity = 1;
    float oldItensity = 1;
    engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace VeskUtils::Visual
