#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"
#include "src/config/VersionDisplayAlignment.h"
#include "src/navigation/CapitolList.h"

namespace VeskUtils::Sound {
class SoundManager;
}

namespace VeskUtils::Interface {

// The product's own values, set in the start-up scene: names, folders, addresses, chapters. It
// checks them once when it wakes, registers the chapters with the playlist and stays for the
// whole run.
class ProductConfig final : public engine::Component {
public:
    static constexpr const char* UNDEFINED = "UNDEFINED";
    static constexpr const char* kDebugConfigName = "CONFIG_DEBUG";

    static void describe(engine::Fields<ProductConfig>& f);

    // Empty before the configuration wakes.
    static engine::Ref<ProductConfig> getInstance() { return instance; }

    // UPDATER_PACKAGE_SUFFIX without surrounding blanks; nothing when that is empty or
    // "undefined" in any letter case.
    std::optional<std::string> GetUpdatePackageSuffix() const;
    bool isDebugConfig() const noexcept { return _isDebugConfig; }
    // Applies the stored volumes to a newly made sound manager.
    void SoundManagerCreated(Sound::SoundManager& manager);

    std::string PRODUCT_NAME = UNDEFINED;
    std::string PACKAGE_NAME = UNDEFINED;
    std::string PRODUCT_ID = UNDEFINED;
    // Four dot-separated numbers.
    std::string VERSION_STRING = UNDEFINED;
    std::string SAVEFILE_FOLDER_NAME = UNDEFINED;
    std::string SETTINGS_FILE_NAME = UNDEFINED;
    std::string STREAMING_URL_BASE = UNDEFINED;
    std::string DOWNLOAD_URL_BASE = UNDEFINED;
    std::string CRASH_REPORTING_UUID = UNDEFINED;
    engine::AudioMixerGroup defaultAudioMixer;
    std::vector<CapitolList> chapters;
    std::string UPDATER_PACKAGE_SUFFIX = UNDEFINED;
    bool showVersionText = true;
    UI::VersionDisplayAlignment versionDisplayAlignment = UI::VersionDisplayAlignment::BottomRight;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // The text fields still "UNDEFINED", in declaration order, and "chapters" when there are none.
    std::vector<std::string> undefinedValues() const;
    void warnOfUndefinedValues() const;

    bool _isDebugConfig = false;
    static engine::Ref<ProductConfig> instance;
};

}  // namespace VeskUtils::Interface
