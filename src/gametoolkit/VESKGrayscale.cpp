/*
 * Sends a sprite's grey amount to one shader parameter. Waking puts the shared material on the
 * renderer and applies the stored intensity; after that, update applies the field whenever it
 * differs from the value last seen, which covers changes made without the setter.
 */
#include "src/gametoolkit/VESKGrayscale.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/render/Shader.h"

namespace VeskUtils::Visual {

void VESKGrayscale::setIntensity(float intensity) {
    // Both are set so that update does not see a difference and apply the same value again.
    _intensity = oldItensity = intensity;
    apply(intensity);
}

void VESKGrayscale::awake() {
    // The material is static, so later components reuse it; if the shader was not found, the next
    // one to wake tries again.
    if (!GrayScaleMaterial) {
        if (const engine::Shader* shader = engine::Shader::find(kShaderName)) {
            GrayScaleMaterial = engine::Material::create(*shader);
        }
    }
    _renderer = getComponent<engine::SpriteRenderer>();
    if (!_renderer) {
        engine::Console::warning(
            "VeskGrayScale atached to gameObject with no SpriteRenderer component!");
        return;
    }
    if (GrayScaleMaterial) {
        _renderer->setSharedMaterial(GrayScaleMaterial.get());
        apply(_intensity);
        return;
    }
    engine::Console::warning("Could not load VESKGrayScale shader!!!!");
    _renderer->setColor(_renderer->color().withAlpha(0.75f));
}

void VESKGrayscale::update() {
    if (_intensity != oldItensity) {
        oldItensity = _intensity;
        apply(_intensity);
    }
}

void VESKGrayscale::apply(float intensity) {
    if (_renderer && _renderer->sharedMaterial()) {
        // Only the value sent is clamped: an intensity of 1.5 draws as 1, yet Intensity() still
        // returns 1.5.
        _renderer->material().setFloat(kAmountParameter, std::clamp(intensity, 0.0f, 1.0f));
    }
}

}  // namespace VeskUtils::Visual
