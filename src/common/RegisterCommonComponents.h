#pragma once

namespace VeskUtils::Common {

// Makes the common components known to scene files: VESKCam.
void registerCommonComponents();

}  // namespace VeskUtils::Common
