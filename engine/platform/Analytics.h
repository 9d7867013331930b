#pragma once

namespace engine {

// The engine's usage analytics switches. Nothing is collected on this platform; the switches are
// kept so that a build which has analytics honours them.
class Analytics {
public:
    static bool enabled();
    static void setEnabled(bool enabled);
    // Whether analytics start by themselves at the next launch.
    static bool initializeOnStartup();
    static void setInitializeOnStartup(bool initialize);
};

}  // namespace engine
