#pragma once

#include "src/navigation/IElement.h"

namespace VeskUtils::Interface::CapitolInterface {

// The element an action refers to, parsed from its target.
class VirtualElement final : public IElement {
public:
    VirtualElement(CapElementType type, int id) : type(type), ID(id) {}

    CapElementType getElementType() const override { return type; }
    int getElementID() const override { return ID; }
    bool isSameElementMetadata(const IElement* b) const override {
        return b && b->getElementID() == ID && b->getElementType() == type;
    }

    CapElementType type;
    int ID;
};

}  // namespace VeskUtils::Interface::CapitolInterface
