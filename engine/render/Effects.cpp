/*
 * Applies a shader effect to a copy of an image on the CPU, mixing each colour channel towards the
 * pixel's grey value and leaving alpha alone.
 */
#include "engine/render/Effects.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t blend(std::uint8_t from, float to, float amount) {
    // 200 mixed towards 100 at an amount of 0.25 gives 175.
    const float value = static_cast<float>(from) + (to - static_cast<float>(from)) * amount;
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

void grey(Bitmap& image, float amount) {
    for (Color32& p : image.pixels()) {
        // Rec. 601 luma, the usual weights for a grey picture.
        const float luma = 0.299f * p.r + 0.587f * p.g + 0.114f * p.b;
        p = {blend(p.r, luma, amount), blend(p.g, luma, amount), blend(p.b, luma, amount), p.a};
    }
}

}  // namespace

Bitmap applyEffect(const Bitmap& source, ShaderEffect effect, float amount) {
    Bitmap result = source;
    amount = std::clamp(amount, 0.0f, 1.0f);
    // With another effect or an amount of 0, the result is a plain copy.
    if (effect == ShaderEffect::Grayscale && amount > 0) {
        grey(result, amount);
    }
    return result;
}

}  // namespace engine
