#pragma once

#include "engine/core/Component.h"

namespace VeskUtils::Interface::CapitolInterface {

class Element;

// Shows which element of the chapter map is selected.
class Indicator : public engine::Component {
public:
    virtual void UpdateIndicator(Element& interfaceElement) = 0;
};

}  // namespace VeskUtils::Interface::CapitolInterface
