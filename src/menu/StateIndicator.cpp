/*
 * Prepares settings and layer volumes once a run, guarded by a static flag that all instances
 * share. The settings source has to be bound first, because the volumes are read from it.
 */
#include "src/menu/StateIndicator.h"

#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

void StateIndicator::awake() {
    if (bound) {
        return;
    }
    bound = true;
    // A source bound earlier is kept; the save data only fills an empty place.
    if (!Data::SettingsFactory::Settings()) {
        Data::SettingsFactory::SetSettingsReference(&Data::SaveDataManager::getInstance());
    }
    Data::ISettings& settings = *Data::SettingsFactory::Settings();
    const auto manager = Sound::SoundManager::getInstance();
    const std::pair<const char*, float> volumes[] = {
        {Sound::SoundManager::SFX, settings.sfxVolume()},
        {Sound::SoundManager::VOICE, settings.voiceVolume()},
        {Sound::SoundManager::BACKGROUND, settings.backgroundVolume()},
    };
    for (const auto& [layer, volume] : volumes) {
        // A layer the manager does not find is skipped.
        if (const auto found = manager->getLayerByName(layer)) {
            found->setVolume(volume);
        }
    }
}

}  // namespace VeskUtils::Interface
