#pragma once

namespace engine {

// Makes the UI components known to scene files: Canvas, RectTransform, Image, Button, Slider,
// InputField, UiText, EventTrigger.
void registerUiComponents();

}  // namespace engine
