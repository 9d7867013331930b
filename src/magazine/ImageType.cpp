/*
 * Supplies the text names of the image types as a span over a static table, which therefore
 * outlives the call.
 */
#include "src/magazine/ImageType.h"

#include <array>

namespace VeskUtils::Interface::VirtualRevista {

std::span<const engine::EnumName<ImageType>> enumNames(ImageType) {
    static constexpr std::array<engine::EnumName<ImageType>, 2> names = {{
        {ImageType::JPG, "JPG"},
        {ImageType::PNG, "PNG"},
    }};
    return names;
}

}  // namespace VeskUtils::Interface::VirtualRevista
