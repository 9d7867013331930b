/*
 * Tells lessons from games among the chapter map's elements and declares their text names.
 */
#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::CapitolInterface {

enum class CapElementType { LESSON = 0, GAME = 1 };

std::span<const engine::EnumName<CapElementType>> enumNames(CapElementType);

}  // namespace VeskUtils::Interface::CapitolInterface
