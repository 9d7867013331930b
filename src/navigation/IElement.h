#pragma once

#include "src/navigation/CapElementType.h"

namespace VeskUtils::Interface::CapitolInterface {

// Something on the chapter map an action refers to: a lesson or a game, by number.
class IElement {
public:
    virtual ~IElement() = default;
    virtual CapElementType getElementType() const = 0;
    virtual int getElementID() const = 0;
    virtual bool isSameElementMetadata(const IElement* b) const = 0;
};

}  // namespace VeskUtils::Interface::CapitolInterface
