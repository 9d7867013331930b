#pragma once

namespace VeskUtils::Interface {

// Makes the menu's component types known to scene files.
void registerMenuComponents();

}  // namespace VeskUtils::Interface
