/*
 * Holds one tint per widget state and names each for field description. Because a graphic
 * multiplies its colour by its tint, the white default for normalColor leaves that colour
 * unchanged.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Fields.h"

namespace engine {

// The tints a widget gives its graphic in each of its states.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    // Differs from pressedColor only in alpha, which halves the graphic's opacity.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    static void describe(Fields<ColorBlock>& f) {
        f.field("normalColor", &ColorBlock::normalColor)
            .field("highlightedColor", &ColorBlock::highlightedColor)
            .field("pressedColor", &ColorBlock::pressedColor)
            .field("selectedColor", &ColorBlock::selectedColor)
            .field("disabledColor", &ColorBlock::disabledColor);
    }
};

}  // namespace engine
