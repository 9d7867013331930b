/*
 * Ties text names to component types in the engine's shared registry, the one ObjectSequence
 * searches to resolve NameOfComponentToSave. It has to run before anything looks up these names.
 */
#include "src/ui/RegisterUiComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/ui/CaptionDisplay.h"
#include "src/ui/InterfaceButton.h"
#include "src/ui/MessageBox.h"
#include "src/ui/NameSayer.h"
#include "src/ui/ObjectSequence.h"
#include "src/ui/ParentalGate.h"
#include "src/ui/SettingsCanvas.h"
#include "src/ui/TextLinkHandler.h"
#include "src/ui/TextOptionsUI.h"

namespace VeskUtils::Interface::UI {

void registerUiComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    // Lookups go by the text, so changing a name here breaks scene data that still uses the former
    // one.
    registry.add<CaptionDisplay>("CaptionDisplay");
    registry.add<InterfaceButton>("InterfaceButton");
    registry.add<NameSayer>("NameSayer");
    registry.add<Visual::ObjectSequence>("ObjectSequence");
    registry.add<MessageBox>("MessageBox");
    registry.add<TextOptionsUI>("TextOptionsUI");
    registry.add<TextLinkHandler>("TextLinkHandler");
    registry.add<SettingsCanvas>("SettingsCanvas");
    registry.add<ParentalGate>("ParentalGate");
}

}  // namespace VeskUtils::Interface::UI
