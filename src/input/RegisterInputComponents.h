#pragma once

namespace VeskUtils::Events {

// Makes the event components known to scene files.
void registerInputComponents();

}  // namespace VeskUtils::Events
