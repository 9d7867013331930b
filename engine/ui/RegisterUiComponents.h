#pragma once

namespace engine {

// Makes the UI components known to scene files: Canvas, RectTransform, Image, Button, Slider,
// InputField, UiText.
void registerUiComponents();

}  // namespace engine
