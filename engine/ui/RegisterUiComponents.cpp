/*
 * Adds the concrete UI component types to the shared ComponentRegistry, each under a string equal
 * to its class name.
 */
#include "engine/ui/RegisterUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"

namespace engine {

void registerUiComponents() {
    auto& registry = ComponentRegistry::instance();
    // These strings are the names scene files use, so changing one affects existing scenes.
    // Selectable is left out: its protected constructor makes it a base only.
    registry.add<Canvas>("Canvas");
    registry.add<RectTransform>("RectTransform");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<InputField>("InputField");
    registry.add<UiText>("UiText");
    registry.add<EventTrigger>("EventTrigger");
}

}  // namespace engine
