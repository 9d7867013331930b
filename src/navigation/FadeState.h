/*
 * Defines the two resting states of a fade screen and the one between them.
 */
#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual::FadeScreen {

enum class FadeState { VISIBLE = 0, INVISIBLE = 1, IN_TRANSITION = 2 };

std::span<const engine::EnumName<FadeState>> enumNames(FadeState);

}  // namespace VeskUtils::Visual::FadeScreen
