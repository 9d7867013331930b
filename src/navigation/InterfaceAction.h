#pragma once

#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "src/navigation/ActionType.h"
#include "src/navigation/IElement.h"

namespace VeskUtils::Interface::InterfacePlayList {

class IInterfaceActionNameParser;

// One step of a chapter's playlist: a video to play, a game or scene to load, or a marker.
class InterfaceAction {
public:
    InterfaceAction() = default;
    InterfaceAction(ActionType type, std::string target, ActionSubType subType);

    static void describe(engine::Fields<InterfaceAction>& fields);

    ActionType type = ActionType::GAME;
    ActionSubType subType = ActionSubType::NONE;
    // The video without ".mp4", or the scene to load; its trailing number names the element.
    std::string target;

    // The element the action refers to; nothing for markers.
    std::unique_ptr<CapitolInterface::IElement> parseName();
    std::string ToString() const;

private:
    std::shared_ptr<IInterfaceActionNameParser> _parser;
};

}  // namespace VeskUtils::Interface::InterfacePlayList
