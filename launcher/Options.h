#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vesk {

// What `vesk` was started with. Bare words (and everything after "--") are passed on to the
// system; an unknown "--" option is an error.
struct Options {
    // Print the help or the version and stop; nothing else starts.
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::string> content;
    std::optional<std::string> dataDir;
    std::optional<std::string> documentsDir;
    std::optional<std::string> appDataDir;
    std::optional<double> runSeconds;
    std::optional<std::string> firstScene;
    // Screenshots into this folder every `screenshotEvery` seconds (1 unless given).
    std::optional<std::string> screenshotDir;
    std::optional<double> screenshotEvery;
    // A line on standard output after the first frame of each scene, for timing scripts.
    bool traceScenes = false;
    std::vector<std::string> passThrough;
};

// Throws std::invalid_argument with a message for the user on a malformed option.
Options parseOptions(const std::vector<std::string>& arguments);

// The synopsis, and a line on each option for the help that follows it.
extern const char* const kUsage;
extern const char* const kOptionHelp;

}  // namespace vesk
