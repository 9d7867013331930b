/*
 * Turns an intensity into one float parameter of a grey-scale material. awake creates the static
 * material if it does not exist yet and puts it on the image; after that update notices changes
 * made directly to the field, while setIntensity pushes its value at once. Since the material is
 * shared, the last amount written shows on every image that uses it.
 */
#include "src/menu/VESKGrayScaleUI.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"
#include "engine/scene/FieldCodec.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface {

using Common::Logging::VESKLogger;

void VESKGrayScaleUI::describe(engine::Fields<VESKGrayScaleUI>& fields) {
    fields.field("intensity", &VESKGrayScaleUI::intensity)
        .method("SetGrayScale", &VESKGrayScaleUI::SetGrayScale)
        .method("SetColored", &VESKGrayScaleUI::SetColored);
}

void VESKGrayScaleUI::awake() {
    if (!grayScaleMaterial) {
        if (const engine::Shader* shader = engine::Shader::find(kShaderName)) {
            grayScaleMaterial = engine::Material::create(*shader);
        }
    }
    image = getComponent<engine::Image>();
    if (!image) {
        VESKLogger::LogWarning(std::string(
            "VESKGrayScaleUI is attached to an object without a UI image; it has no effect."));
        return;
    }
    if (!grayScaleMaterial) {
        VESKLogger::LogWarning(std::string("Could not load VESKGrayScale shader!!!!"));
        image->setColor(image->color().withAlpha(0.75f));
        return;
    }
    image->setMaterial(grayScaleMaterial.get());
    oldIntensity = intensity;
    SetEffectIntensity(intensity);
}

void VESKGrayScaleUI::update() {
    if (intensity != oldIntensity) {
        oldIntensity = intensity;
        SetEffectIntensity(intensity);
    }
}

void VESKGrayScaleUI::setIntensity(float value) {
    intensity = value;
    // Kept in step so that update does not push the same value again.
    oldIntensity = value;
    SetEffectIntensity(value);
}

void VESKGrayScaleUI::SetEffectIntensity(float amount) {
    if (grayScaleMaterial) {
        // An amount of 1.7 is sent as 1 and -0.2 as 0, while the intensity field keeps its raw
        // value.
        grayScaleMaterial->setFloat(kAmountParameter, std::clamp(amount, 0.0f, 1.0f));
    }
}

}  // namespace VeskUtils::Interface
