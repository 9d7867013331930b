/*
 * Pairs each touch phase with its name in declaration order; the table is static, so the returned
 * span stays valid.
 */
#include "engine/input/TouchPhase.h"

#include <array>

namespace engine {

std::span<const EnumName<TouchPhase>> enumNames(TouchPhase) {
    static constexpr std::array<EnumName<TouchPhase>, 5> names{
        {{TouchPhase::Began, "Began"},
         {TouchPhase::Moved, "Moved"},
         {TouchPhase::Stationary, "Stationary"},
         {TouchPhase::Ended, "Ended"},
         {TouchPhase::Canceled, "Canceled"}}};
    return names;
}

}  // namespace engine
