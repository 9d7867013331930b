#pragma once

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

// Which page of a spread a drawn area lies on.
enum class DrawAreaSide { Left = 0, Right = 1 };

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
