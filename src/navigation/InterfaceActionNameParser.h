#pragma once

#include <memory>

#include "src/navigation/IElement.h"

namespace VeskUtils::Interface::InterfacePlayList {

class InterfaceAction;

class IInterfaceActionNameParser {
public:
    virtual ~IInterfaceActionNameParser() = default;
    virtual std::unique_ptr<CapitolInterface::IElement> parse(const InterfaceAction& action) = 0;
};

// The element of an action: the number its target ends with (-1 when it ends otherwise), a
// lesson for a part video, a game for everything else; markers have none.
class InterfaceActionNameParser final : public IInterfaceActionNameParser {
public:
    std::unique_ptr<CapitolInterface::IElement> parse(const InterfaceAction& action) override;
    static int trailingNumber(const std::string& target);
};

}  // namespace VeskUtils::Interface::InterfacePlayList
