#pragma once

#include <string>
#include <vector>

#include "src/common/Resolution.h"

namespace VeskUtils::Data {

// What the settings take from the engine and from the other subsystems.
struct SettingsFileName {
    std::string folder;
    std::string file;
};
SettingsFileName settingsFileName();
Common::Resolution currentScreenResolution();
int currentQualityLevel();
std::vector<std::string> qualityLevelNames();
void setSoundLayerVolume(const char* layerName, float volume);

}  // namespace VeskUtils::Data
