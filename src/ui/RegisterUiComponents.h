#pragma once

namespace VeskUtils::Interface::UI {

// Registers the scene file names of this folder's component types.
void registerUiComponents();

}  // namespace VeskUtils::Interface::UI
