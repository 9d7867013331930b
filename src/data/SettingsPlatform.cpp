#include "src/data/SettingsPlatform.h"

#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Data {

SettingsFileName settingsFileName() {
    return {"VESK", "settings"};
}

Common::Resolution currentScreenResolution() {
    return {engine::Screen::width(), engine::Screen::height()};
}

int currentQualityLevel() {
    return engine::QualitySettings::currentLevel();
}

std::vector<std::string> qualityLevelNames() {
    return engine::QualitySettings::names();
}

void setSoundLayerVolume(const char* layerName, float volume) {
    if (const auto layer = Sound::SoundManager::getInstance()->getLayerByName(layerName)) {
        layer->setVolume(volume);
    }
}

}  // namespace VeskUtils::Data
