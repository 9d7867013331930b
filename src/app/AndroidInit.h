#pragma once

namespace VeskUtils::Interface {

// Runs once before the first scene loads.
class AndroidInit {
public:
    // The engine's analytics off, now and at the next launch.
    static void DisableAnalytcs();
};

}  // namespace VeskUtils::Interface
