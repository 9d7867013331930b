/*
 * Builds the parameters of a navigation event, moving the target text in; the initialisers follow
 * the declaration order of the fields.
 */
#include "src/navigation/NavigationEventParams.h"

namespace VeskUtils::Interface::Events {

NavigationEventParams::NavigationEventParams(EventType type, NavigationTargetType targetType,
                                             std::string navigationTarget)
    : type(type), navigationTarget(std::move(navigationTarget)), targetType(targetType) {}

}  // namespace VeskUtils::Interface::Events
