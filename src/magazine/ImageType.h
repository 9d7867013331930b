#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::VirtualRevista {

// How the page images are encoded; kept for the scene's configuration only.
enum class ImageType { JPG = 0, PNG = 1 };

std::span<const engine::EnumName<ImageType>> enumNames(ImageType);

}  // namespace VeskUtils::Interface::VirtualRevista
