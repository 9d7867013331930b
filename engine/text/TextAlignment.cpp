/*
 * Maps alignments to their names and splits their values into sides. One table serves both
 * enumNames and alignmentNamed, so the two cannot disagree.
 */
#include "engine/text/TextAlignment.h"

#include <array>

namespace engine {
namespace {

using A = TextAlignmentOptions;
constexpr std::array<EnumName<A>, 9> kNames{{
    {A::TopLeft, "TopLeft"},
    {A::Top, "Top"},
    {A::TopRight, "TopRight"},
    {A::Left, "Left"},
    {A::Center, "Center"},
    {A::Right, "Right"},
    {A::BottomLeft, "BottomLeft"},
    {A::Bottom, "Bottom"},
    {A::BottomRight, "BottomRight"},
}};

}  // namespace

std::span<const EnumName<TextAlignmentOptions>> enumNames(TextAlignmentOptions) {
    return kNames;
}

std::optional<TextAlignmentOptions> alignmentNamed(std::string_view name) {
    for (const auto& entry : kNames) {
        if (name == entry.name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// The low byte holds the horizontal part: TopRight is 260 = 0x104, which leaves 4 and gives 1.
int horizontalSide(TextAlignmentOptions alignment) {
    const int bits = static_cast<int>(alignment) & 0xFF;
    return bits == 1 ? -1 : bits == 4 ? 1 : 0;
}

// BottomRight is 1028 = 0x404, which leaves 0x400 and gives -1.
int verticalSide(TextAlignmentOptions alignment) {
    const int bits = static_cast<int>(alignment) & 0xFF00;
    return bits == 0x100 ? 1 : bits == 0x400 ? -1 : 0;
}

}  // namespace engine
