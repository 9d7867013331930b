/*
 * Binds the fields of one playlist step to names, joins its target and enum names into log text,
 * and leaves the conversion into an element to a name parser.
 */
#include "src/navigation/InterfaceAction.h"

#include "engine/scene/FieldCodec.h"
#include "src/navigation/InterfaceActionNameParser.h"

namespace VeskUtils::Interface::InterfacePlayList {

InterfaceAction::InterfaceAction(ActionType type, std::string target, ActionSubType subType)
    : type(type), subType(subType), target(std::move(target)) {}

void InterfaceAction::describe(engine::Fields<InterfaceAction>& fields) {
    fields.field("type", &InterfaceAction::type)
        .field("target", &InterfaceAction::target)
        .field("subType", &InterfaceAction::subType);
}

std::unique_ptr<CapitolInterface::IElement> InterfaceAction::parseName() {
    // The parser is made on the first call and kept; copies made after that share it through the
    // shared pointer.
    if (!_parser) {
        _parser = std::make_shared<InterfaceActionNameParser>();
    }
    return _parser->parse(*this);
}

std::string InterfaceAction::ToString() const {
    return target + " - " + engine::enumName(type) + " - " + engine::enumName(subType);
}

}  // namespace VeskUtils::Interface::InterfacePlayList
