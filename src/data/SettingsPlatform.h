#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/common/Resolution.h"

namespace VeskUtils::Data {

// What the settings take from the engine and from the other subsystems.
struct SettingsFileName {
    std::string folder;
    std::string file;
};
// The product configuration's names once it has handed them over, "VESK" and "settings" otherwise.
SettingsFileName settingsFileName();
// Called by the product configuration when it wakes, and with nothing when it goes.
void setSettingsFileName(std::optional<SettingsFileName> names);
Common::Resolution currentScreenResolution();
int currentQualityLevel();
int defaultQualityLevel();
std::vector<std::string> qualityLevelNames();
void setSoundLayerVolume(const char* layerName, float volume);

}  // namespace VeskUtils::Data
