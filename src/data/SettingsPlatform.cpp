/*
 * Puts the engine's screen and quality values, the sound layer volumes and the configured file
 * names behind plain functions, so that settings code can call these without including the engine
 * or sound headers. Apart from the configured names it keeps no state; values are asked for on
 * each call.
 */
#include "src/data/SettingsPlatform.h"

#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "src/sound/SoundLayerVolume.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Data {

namespace {

// A local static is built on first use, so it is ready even if called while other globals are
// still being initialised.
std::optional<SettingsFileName>& configuredNames() {
    static std::optional<SettingsFileName> names;
    return names;
}

}  // namespace

SettingsFileName settingsFileName() {
    return configuredNames().value_or(SettingsFileName{"VESK", "settings"});
}

void setSettingsFileName(std::optional<SettingsFileName> names) {
    // Passing nullopt brings the built-in names back for later calls.
    configuredNames() = std::move(names);
}

Common::Resolution currentScreenResolution() {
    return {engine::Screen::width(), engine::Screen::height()};
}

int currentQualityLevel() {
    return engine::QualitySettings::currentLevel();
}

int defaultQualityLevel() {
    return engine::QualitySettings::defaultLevel();
}

std::vector<std::string> qualityLevelNames() {
    return engine::QualitySettings::names();
}

void setSoundLayerVolume(const char* layerName, float volume) {
    Sound::setLayerVolume(*Sound::SoundManager::getInstance(), layerName, volume);
}

}  // namespace VeskUtils::Data
