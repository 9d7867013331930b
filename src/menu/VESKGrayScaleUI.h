#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace VeskUtils::Interface {

// Greys a UI image (intensity 1) or shows its colours (0) through one material shared by every
// such image. Without the shader the image is only faded.
class VESKGrayScaleUI final : public engine::Component {
public:
    static constexpr const char* kShaderName = "Sprites/VESKGrayScale";
    static constexpr const char* kAmountParameter = "_EffectAmount";

    static void describe(engine::Fields<VESKGrayScaleUI>& fields);

    float Intensity() const noexcept { return intensity; }
    void setIntensity(float value);
    // Neither changes the stored intensity.
    void SetGrayScale() { SetEffectIntensity(1); }
    void SetColored() { SetEffectIntensity(0); }
    // Clamped to 0 ... 1.
    void SetEffectIntensity(float amount);

protected:
    void awake() override;
    void update() override;

private:
    inline static std::unique_ptr<engine::Material> grayScaleMaterial;
    float intensity = 1;
    float oldIntensity = 1;
    engine::Ref<engine::Image> image;
};

}  // namespace VeskUtils::Interface
