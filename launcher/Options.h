#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vesk {

// What `vesk` was started with. Arguments it does not know are passed on to the system.
struct Options {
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
    std::vector<std::string> passThrough;
};

// Throws std::invalid_argument with a message for the user on a malformed option.
Options parseOptions(const std::vector<std::string>& arguments);

extern const char* const kUsage;

}  // namespace vesk
