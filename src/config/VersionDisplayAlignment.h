#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::UI {

// The screen corner of the version number in the main menu.
enum class VersionDisplayAlignment { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

std::span<const engine::EnumName<VersionDisplayAlignment>> enumNames(VersionDisplayAlignment);

}  // namespace VeskUtils::Interface::UI
