/*
 * Publishes the product's configured values at start-up and connects them to the settings,
 * playlist and sound code. Waking sets the shared instance, passes on the settings file name,
 * reports values left undefined, registers the chapters and subscribes to sound manager creation.
 * Each announced manager then receives the stored volumes through SoundManagerCreated. Destruction
 * removes the subscription and clears the shared values if this object still owns them.
 */
#include "src/config/ProductConfig.h"

#include <utility>

#include "engine/core/AsciiText.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/data/SettingsPlatform.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/ActionList.h"
#include "src/sound/SoundLayerVolume.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

using Common::Logging::VESKLogger;

namespace {

using TextField = std::string ProductConfig::*;

// The text fields in declaration order, with their names.
constexpr std::pair<const char*, TextField> kTextFields[] = {
    {"PRODUCT_NAME", &ProductConfig::PRODUCT_NAME},
    {"PACKAGE_NAME", &ProductConfig::PACKAGE_NAME},
    {"PRODUCT_ID", &ProductConfig::PRODUCT_ID},
    {"VERSION_STRING", &ProductConfig::VERSION_STRING},
    {"SAVEFILE_FOLDER_NAME", &ProductConfig::SAVEFILE_FOLDER_NAME},
    {"SETTINGS_FILE_NAME", &ProductConfig::SETTINGS_FILE_NAME},
    {"STREAMING_URL_BASE", &ProductConfig::STREAMING_URL_BASE},
    {"DOWNLOAD_URL_BASE", &ProductConfig::DOWNLOAD_URL_BASE},
    {"CRASH_REPORTING_UUID", &ProductConfig::CRASH_REPORTING_UUID},
    {"UPDATER_PACKAGE_SUFFIX", &ProductConfig::UPDATER_PACKAGE_SUFFIX},
};

}  // namespace

// Refers to the configuration that woke last, until that one is destroyed.
engine::Ref<ProductConfig> ProductConfig::instance;

// A text field added here also needs an entry in kTextFields, or undefinedValues will not check
// it.
void ProductConfig::describe(engine::Fields<ProductConfig>& f) {
    f.field("PRODUCT_NAME", &ProductConfig::PRODUCT_NAME)
        .field("PACKAGE_NAME", &ProductConfig::PACKAGE_NAME)
        .field("PRODUCT_ID", &ProductConfig::PRODUCT_ID)
        .field("VERSION_STRING", &ProductConfig::VERSION_STRING)
        .field("SAVEFILE_FOLDER_NAME", &ProductConfig::SAVEFILE_FOLDER_NAME)
        .field("SETTINGS_FILE_NAME", &ProductConfig::SETTINGS_FILE_NAME)
        .field("STREAMING_URL_BASE", &ProductConfig::STREAMING_URL_BASE)
        .field("DOWNLOAD_URL_BASE", &ProductConfig::DOWNLOAD_URL_BASE)
        .field("CRASH_REPORTING_UUID", &ProductConfig::CRASH_REPORTING_UUID)
        .field("defaultAudioMixer", &ProductConfig::defaultAudioMixer)
        .field("chapters", &ProductConfig::chapters)
        .field("_isDebugConfig", &ProductConfig::_isDebugConfig)
        .field("UPDATER_PACKAGE_SUFFIX", &ProductConfig::UPDATER_PACKAGE_SUFFIX)
        .field("showVersionText", &ProductConfig::showVersionText)
        .field("versionDisplayAlignment", &ProductConfig::versionDisplayAlignment);
}

void ProductConfig::awake() {
    engine::Console::log("VERSION:" + VERSION_STRING);
    // The object must outlive the start-up scene, since other code reaches it through getInstance.
    sceneObject().dontDestroyOnLoad();
    instance = this;
    Data::setSettingsFileName(Data::SettingsFileName{SAVEFILE_FOLDER_NAME, SETTINGS_FILE_NAME});
    // This only logs: start-up goes on with the undefined values in place.
    warnOfUndefinedValues();
    // Chapters are registered in the order of the configured list.
    for (const CapitolList& chapter : chapters) {
        InterfacePlayList::ActionList::AddCapitol(chapter.elements);
    }
    // onDestroy must remove this same object and method pair, or the event would keep a handler on
    // a destroyed object.
    Sound::SoundManager::OnSoundManagerCreated.add(*this, &ProductConfig::SoundManagerCreated);
    Sound::SoundManager::setMixer(defaultAudioMixer);
}

void ProductConfig::onDestroy() {
    Sound::SoundManager::OnSoundManagerCreated.remove(*this, &ProductConfig::SoundManagerCreated);
    // A later configuration may have taken over. If A wakes and then B, destroying A drops A's
    // subscription but leaves B's instance and file name in force.
    if (instance == this) {
        instance.reset();
        Data::setSettingsFileName(std::nullopt);
    }
}

std::vector<std::string> ProductConfig::undefinedValues() const {
    std::vector<std::string> names;
    for (const auto& [name, field] : kTextFields) {
        // Compares the text exactly, so an empty value or "undefined" in lower case is not
        // reported.
        if (this->*field == UNDEFINED) {
            names.emplace_back(name);
        }
    }
    if (chapters.empty()) {
        names.emplace_back("chapters");
    }
    return names;
}

void ProductConfig::warnOfUndefinedValues() const {
    const std::vector<std::string> names = undefinedValues();
    // The exemption goes by the scene object's name, not by _isDebugConfig.
    if (names.empty() || sceneObject().name() == kDebugConfigName) {
        return;
    }
    std::string list;
    for (const std::string& name : names) {
        // The comma goes before each name but the first, as in "PRODUCT_ID,chapters".
        list += (list.empty() ? "" : ",") + name;
    }
    VESKLogger::LogWarning("The following are/is UNDEFINED: " + list);
}

std::optional<std::string> ProductConfig::GetUpdatePackageSuffix() const {
    std::string suffix(engine::trimWhitespace(UPDATER_PACKAGE_SUFFIX));
    // Lower case serves the comparison alone; the returned suffix keeps its letters. " -Beta "
    // gives "-Beta", while "Undefined" gives nothing.
    if (suffix.empty() || engine::toLowerAscii(suffix) == "undefined") {
        return std::nullopt;
    }
    return suffix;
}

// Runs as the handler awake subscribed, so a recreated manager does not lose the player's stored
// volumes.
void ProductConfig::SoundManagerCreated(Sound::SoundManager& manager) {
    engine::Console::log("Sound Manager recreated aplying volume!");
    // Before the settings are bound at start-up the layers keep their own volumes.
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    if (!settings) {
        return;
    }
    setLayerVolume(manager, Sound::SoundManager::SFX, settings->sfxVolume());
    setLayerVolume(manager, Sound::SoundManager::VOICE, settings->voiceVolume());
    setLayerVolume(manager, Sound::SoundManager::BACKGROUND, settings->backgroundVolume());
}

}  // namespace VeskUtils::Interface
