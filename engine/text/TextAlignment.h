#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/FieldCodec.h"

namespace engine {

// Where text sits in its box: a vertical part (top 0x100, middle 0x200, bottom 0x400) and a
// horizontal part (left 1, centre 2, right 4); scene files and settings name them.
enum class TextAlignmentOptions {
    TopLeft = 257,
    Top = 258,
    TopRight = 260,
    Left = 513,
    Center = 514,
    Right = 516,
    BottomLeft = 1025,
    Bottom = 1026,
    BottomRight = 1028,
};
std::span<const EnumName<TextAlignmentOptions>> enumNames(TextAlignmentOptions);

// Nothing for a name that is not one of the options.
std::optional<TextAlignmentOptions> alignmentNamed(std::string_view name);

// -1 left, 0 centre, 1 right.
int horizontalSide(TextAlignmentOptions alignment);
// 1 top, 0 middle, -1 bottom.
int verticalSide(TextAlignmentOptions alignment);

}  // namespace engine
