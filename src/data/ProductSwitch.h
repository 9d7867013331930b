#pragma once

#include <string>

namespace VeskUtils::Data {

// A feature of the product's own that the user turns on or off, kept as a custom setting.
struct ProductSwitch {
    // As stored; `fallback` when never set or before the settings exist.
    static bool isOn(const std::string& name, bool fallback);
    static void set(const std::string& name, bool on);
};

}  // namespace VeskUtils::Data
