#pragma once

namespace VeskUtils::Events {

// Makes the pointer, collider, particle and arbitrary event components known to scene files.
void registerInputComponents();

}  // namespace VeskUtils::Events
