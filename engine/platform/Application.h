#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// The application as the platform sees it.
class Application {
public:
    // Asks the frame loop to end (Runtime::quit); the program then shuts down.
    static void quit();
    // Whether to keep running while in the background.
    static bool runInBackground();
    static void setRunInBackground(bool run);
    // The running program's file, links resolved; empty when the system cannot tell.
    static std::filesystem::path executable();
    // The operating system's number for this process.
    static std::int32_t processId();
    // The application's version as its package names it ("1.2.3"), given by the build.
    static std::string version();
    // A phone or tablet; this platform is a desktop.
    static constexpr bool isMobilePlatform() { return false; }
};

}  // namespace engine
