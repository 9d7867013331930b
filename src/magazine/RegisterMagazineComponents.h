#pragma once

namespace VeskUtils::Interface {

// Registers the scene file names of this folder's component types.
void registerMagazineComponents();

}  // namespace VeskUtils::Interface
