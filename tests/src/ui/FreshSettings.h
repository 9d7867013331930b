#pragma once

#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/QualitySettings.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/sound/SoundManager.h"
#include "tests/src/data/SaveDataManagerFixture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Interface::UI::test {

// The settings of a first start in a data folder of their own, made the run's settings, and
// forgotten again afterwards.
class FreshSettings {
public:
    FreshSettings() {
        engine::Paths::setPersistentData(data_.path());
        // What the previous folder held in memory is not this folder's.
        engine::Preferences::reload();
        engine::QualitySettings::reload();
        forget();
        Data::SettingsFactory::SetSettingsReference(&Data::SaveDataManager::getInstance());
    }
    ~FreshSettings() { forget(); }
    FreshSettings(const FreshSettings&) = delete;
    FreshSettings& operator=(const FreshSettings&) = delete;

    Data::ISettings& operator*() const { return *Data::SettingsFactory::Settings(); }

private:
    static void forget() {
        Data::SaveDataManagerTestAccess::forget();
        Data::SettingsFactoryTestAccess::forget();
        Sound::SoundManager::reset();
    }

    vesk::test::TempDir data_;
};

}  // namespace VeskUtils::Interface::UI::test
