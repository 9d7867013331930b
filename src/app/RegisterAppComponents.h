#pragma once

namespace VeskUtils::Interface {

// The start-up, navigation and loading screen types that scene files may name.
void registerAppComponents();

}  // namespace VeskUtils::Interface
