#pragma once

#include <string>

#include "src/navigation/NavigationTargetType.h"

namespace VeskUtils::Interface::Events {

// The parameters of one navigation event.
class NavigationEventParams {
public:
    enum class EventType { START = 0, COMPLETE = 1 };

    NavigationEventParams(EventType type, NavigationTargetType targetType,
                          std::string navigationTarget);

    EventType type;
    // A scene name for GAME, "intro" for the main menu's intro movie, empty otherwise.
    std::string navigationTarget;
    NavigationTargetType targetType;
};

}  // namespace VeskUtils::Interface::Events
