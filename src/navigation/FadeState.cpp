/*
 * Gives the text names of FadeState from a static table, so the span stays valid; a new state
 * needs a row here.
 */
#include "src/navigation/FadeState.h"

#include <array>

namespace VeskUtils::Visual::FadeScreen {

std::span<const engine::EnumName<FadeState>> enumNames(FadeState) {
    static constexpr std::array<engine::EnumName<FadeState>, 3> names{{
        {FadeState::VISIBLE, "VISIBLE"},
        {FadeState::INVISIBLE, "INVISIBLE"},
        {FadeState::IN_TRANSITION, "IN_TRANSITION"},
    }};
    return names;
}

}  // namespace VeskUtils::Visual::FadeScreen
