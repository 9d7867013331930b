/*
 * Activates the marker that matches an element's type and deactivates the other.
 */
#include "src/magazine/InterfaceIndicator.h"

#include "engine/scene/FieldCodec.h"
#include "src/magazine/Element.h"

namespace VeskUtils::Interface::CapitolInterface {

void InterfaceIndicator::describe(engine::Fields<InterfaceIndicator>& fields) {
    fields.field("indicators", &InterfaceIndicator::indicators);
}

void InterfaceIndicator::UpdateIndicator(Element& interfaceElement) {
    const bool lesson = interfaceElement.type == CapElementType::LESSON;
    for (std::size_t i = 0; i < indicators.size() && i < 2; ++i) {
        if (indicators[i]) {
            // For a game, entry 0 compares true with false and is hidden, while entry 1 compares
            // false with false and is shown.
            indicators[i]->setActive((i == 0) == lesson);
        }
    }
}

}  // namespace VeskUtils::Interface::CapitolInterface
