/*
 * Holds the user's settings in one save file behind a single instance that getInstance creates on
 * first use. The constructor makes the file usable: a new one gets defaults, an older one is
 * brought up to date. After that the getters of stored settings read the file's entries on each
 * call, and the built-in setters go through store, which writes, flushes and then raises
 * SettingsChanged. Custom flags share the same file under their own names and are flushed too, but
 * raise no event.
 */
#include "src/data/SaveDataManager.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "src/common/StringUtils.h"
#include "src/data/SettingsPlatform.h"

namespace VeskUtils::Data {

std::unique_ptr<SaveDataManager> SaveDataManager::instance;

namespace {

// The test is negated so that NaN, which fails both comparisons, is refused too. Both ends are
// allowed: 1.0 passes, 1.01 throws.
void checkVolume(float value) {
    if (!(value >= 0.0f && value <= 1.0f)) {
        throw engine::ArgumentError("Invalid value, must be between 0f and 1f!");
    }
}

bool isCustomNameTaken(const std::string& name) {
    return settingsTypeFromName(name).has_value();
}

// The playback modes of today's builds: FROM_STREAMING_ASSETS and FROM_FILE_SYSTEM.
constexpr int kPlaybackModes = 2;

}  // namespace

SaveDataManager& SaveDataManager::getInstance() {
    if (!instance) {
        const SettingsFileName names = settingsFileName();
        instance.reset(new SaveDataManager(names.folder, names.file));
    }
    return *instance;
}

// Defaults come first because the version check reads an entry that writeDefaults puts into a new
// file. SETTINGS_FILE_VERSION has to stay above 9, or each start would migrate again.
SaveDataManager::SaveDataManager(const std::string& folderName, const std::string& fileName)
    : saveFile_(std::make_unique<SaveFile>(folderName, fileName, true, false, nullptr, false)) {
    if (saveFile_->IsNewSaveFile()) {
        writeDefaults();
    }
    if (entry(SettingsType::VERSION).asInt() <= 9) {
        migrate();
    }
}

// Writes the entries directly, so no SettingsChanged is raised and no sound layer is touched, and
// flushes once at the end. The key texts have to match the ones entry() looks up for each
// SettingsType.
void SaveDataManager::writeDefaults() {
    SaveFile& f = *saveFile_;
    f["RESOLUTION"] = Common::StringUtils::resolutionToString(currentScreenResolution());
    f["BACKGROUND_VOLUME"] = 0.126f;
    f["SFX_VOLUME"] = 0.7f;
    f["VOICE_VOLUME"] = 1.0f;
    f["MOVIE_VOLUME"] = 1.0f;
    f["QUALITY"] = currentQualityLevel();
    f["PLAYED_INTRO"] = false;
    f["GGS_ASK_STATE"] = true;
    f["GGS_AUTO_LOGIN"] = true;
    f["VERSION"] = SETTINGS_FILE_VERSION;
    f["PROMPT_FOR_UPDATE"] = true;
    f["ACCEPTED_PRIVACY_POLICY"] = false;
    f["OFFLINE_VIDEO"] = false;
    f["MOBILE_VIDEO_PLAYBACK_MODE"] = 0;
    f.Flush();
}

void SaveDataManager::migrate() {
    struct Step {
        int upTo;
        void (*apply)(SaveFile&);
    };
    // A step runs when the stored version is at most upTo. Version 4, for example, skips the first
    // three and gets PROMPT_FOR_UPDATE, ACCEPTED_PRIVACY_POLICY and MOBILE_VIDEO_PLAYBACK_MODE;
    // version 9 gets none, only the new version number. A step for a version above 9 also needs
    // the limit in the constructor raised.
    static constexpr Step kSteps[] = {
        {1, [](SaveFile& f) { f["OFFLINE_VIDEO"] = false; }},
        {2, [](SaveFile& f) { f["GGS_ASK_STATE"] = true; }},
        {3, [](SaveFile& f) { f["GGS_AUTO_LOGIN"] = true; }},
        {5, [](SaveFile& f) { f["PROMPT_FOR_UPDATE"] = true; }},
        {7, [](SaveFile& f) { f["ACCEPTED_PRIVACY_POLICY"] = false; }},
        {8, [](SaveFile& f) { f["MOBILE_VIDEO_PLAYBACK_MODE"] = 0; }},
    };
    for (const Step& step : kSteps) {
        if (entry(SettingsType::VERSION).asInt() <= step.upTo) {
            step.apply(*saveFile_);
        }
    }
    // Set after the loop because every step compares with the stored version; setting it earlier
    // could skip them.
    entry(SettingsType::VERSION) = SETTINGS_FILE_VERSION;
    saveFile_->Flush();
    engine::Console::log("Performed SaveFileUpdate");
}

// Flushes before raising the event, so handlers run once the value is stored. There is no test for
// an unchanged value: storing the same one again also flushes and raises.
template <class T>
void SaveDataManager::store(SettingsType type, T value) {
    entry(type) = value;
    saveFile_->Flush();
    SettingsChanged(type);
}

// Checks the range before anything changes, so a refused value leaves file and sound untouched.
// Handlers of SettingsChanged run before the sound layer gets the new volume. A null layer, as
// setMovieVolume passes, means the value is only stored.
void SaveDataManager::storeVolume(SettingsType type, float value, const char* layer) {
    checkVolume(value);
    store(type, value);
    if (layer) {
        setSoundLayerVolume(layer, value);
    }
}

float SaveDataManager::backgroundVolume() {
    return entry(SettingsType::BACKGROUND_VOLUME).asFloat();
}
void SaveDataManager::setBackgroundVolume(float value) {
    storeVolume(SettingsType::BACKGROUND_VOLUME, value, "BACKGROUND");
}
float SaveDataManager::sfxVolume() {
    return entry(SettingsType::SFX_VOLUME).asFloat();
}
void SaveDataManager::setSfxVolume(float value) {
    storeVolume(SettingsType::SFX_VOLUME, value, "SFX");
}
float SaveDataManager::voiceVolume() {
    return entry(SettingsType::VOICE_VOLUME).asFloat();
}
void SaveDataManager::setVoiceVolume(float value) {
    storeVolume(SettingsType::VOICE_VOLUME, value, "VOICE");
}
float SaveDataManager::MovieVolume() {
    return entry(SettingsType::MOVIE_VOLUME).asFloat();
}
void SaveDataManager::setMovieVolume(float value) {
    storeVolume(SettingsType::MOVIE_VOLUME, value, nullptr);
}

bool SaveDataManager::playedIntro() {
    return entry(SettingsType::PLAYED_INTRO).asBool();
}
void SaveDataManager::setPlayedIntro(bool value) {
    store(SettingsType::PLAYED_INTRO, value);
}
bool SaveDataManager::GGSAutoLogin() {
    return entry(SettingsType::GGS_AUTO_LOGIN).asBool();
}
void SaveDataManager::setGGSAutoLogin(bool value) {
    store(SettingsType::GGS_AUTO_LOGIN, value);
}
bool SaveDataManager::GGSAskState() {
    return entry(SettingsType::GGS_ASK_STATE).asBool();
}
void SaveDataManager::setGGSAskState(bool value) {
    store(SettingsType::GGS_ASK_STATE, value);
}
bool SaveDataManager::AcceptedPrivacyPolicy() {
    return entry(SettingsType::ACCEPTED_PRIVACY_POLICY).asBool();
}
void SaveDataManager::setAcceptedPrivacyPolicy(bool value) {
    store(SettingsType::ACCEPTED_PRIVACY_POLICY, value);
}
bool SaveDataManager::OfflineVideoStorage() {
    return entry(SettingsType::OFFLINE_VIDEO).asBool();
}
void SaveDataManager::setOfflineVideoStorage(bool value) {
    store(SettingsType::OFFLINE_VIDEO, value);
}
int SaveDataManager::MobileVideoPlaybackMode() {
    // Only 0 and 1 are offered, so a stored 2 reads as 0 and is warned about once.
    const int stored = entry(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE).asInt();
    return withinOrDefault(stored, kPlaybackModes, 0, "playback mode", playbackModeWarned_);
}
void SaveDataManager::setMobileVideoPlaybackMode(int value) {
    store(SettingsType::MOBILE_VIDEO_PLAYBACK_MODE, value);
}

Resolution SaveDataManager::resolution() {
    return Common::StringUtils::stringToResolution(entry(SettingsType::RESOLUTION).asString());
}
void SaveDataManager::setResolution(const Resolution& value) {
    store(SettingsType::RESOLUTION, Common::StringUtils::resolutionToString(value));
}
Resolution SaveDataManager::getActualCurrentResolution() {
    return currentScreenResolution();
}

int SaveDataManager::QualityLevel() {
    const int stored = entry(SettingsType::QUALITY).asInt();
    const int count = static_cast<int>(qualityLevelNames().size());
    return withinOrDefault(stored, count, defaultQualityLevel(), "quality level", qualityWarned_);
}
void SaveDataManager::setQualityLevel(int value) {
    const int count = static_cast<int>(qualityLevelNames().size());
    if (value < 0 || value >= count) {
        throw engine::ArgumentError("Invalid value, must be between 0 and " +
                                    std::to_string(count) + "!");
    }
    store(SettingsType::QUALITY, value);
}
std::string SaveDataManager::QualityLevelName() {
    // The index needs no check of its own as long as the default level lies within the list,
    // because QualityLevel replaces out-of-range values.
    return qualityLevelNames()[static_cast<std::size_t>(QualityLevel())];
}

// A file written by another build may hold a choice this one does not offer; the settings
// screen and the start-up index their lists with it, so it reads as the default instead.
int SaveDataManager::withinOrDefault(int stored, int count, int fallback, const char* what,
                                     bool& warned) {
    if (stored >= 0 && stored < count) {
        return stored;
    }
    // Each calling getter passes its own flag, so repeated reads warn once per setting instead of
    // every time. The file keeps the stored value; only the result of the read is replaced.
    if (!warned) {
        warned = true;
        engine::Console::warning("The stored " + std::string(what) + " " + std::to_string(stored) +
                                 " is not one of the " + std::to_string(count) +
                                 " offered; the default " + std::to_string(fallback) + " is used.");
    }
    return fallback;
}

bool SaveDataManager::hasCustomValue(const std::string& name) {
    return saveFile_->HasFlag(name);
}

void SaveDataManager::setCustomValue(const std::string& name, const CustomFlagValue& value) {
    // All three checks come before the entry is fetched, so a refused flag changes nothing in the
    // file. A built-in name let through here would overwrite that setting without its range check
    // or event.
    if (isCustomNameTaken(name)) {
        throw engine::ArgumentError(
            "Invalid custom flag name, cannot be the same as a flag name "
            "defined in SettingsType!");
    }
    if (Common::StringUtils::isInt(name)) {
        throw engine::ArgumentError("Custom flag name cannot be number.");
    }
    if (!value.supported()) {
        throw engine::ArgumentError(
            "Invalid type for custom flag, it can be string, int, bool or float!");
    }
    SaveFileEntry target = (*saveFile_)[name];
    std::visit(
        [&target](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // Floats go in as double. The Unsupported case has to compile for visit but is not
            // reached, as supported() was checked above.
            if constexpr (std::is_same_v<V, float>) {
                target = static_cast<double>(v);
            } else if constexpr (!std::is_same_v<V, CustomFlagValue::Unsupported>) {
                target = v;
            }
        },
        value.value());
    saveFile_->Flush();
}

bool SaveDataManager::getCustomValue(const std::string& name, CustomFlagValue& value) {
    if (!value.supported()) {
        throw engine::ArgumentError(
            "Invalid type for custom flag, it can be string, int, bool or float!");
    }
    // For a missing flag, value keeps what the caller put in, which for GetCustom is T{}: empty
    // text, 0 or false.
    if (!saveFile_->HasFlag(name)) {
        engine::Console::warning("Custom flag was not defined, returning null/0/false");
        return false;
    }
    SaveFileEntry stored = (*saveFile_)[name];
    // The alternative already held by value says which type is wanted; it is assigned in place, so
    // GetCustom finds the same type in as<T>().
    std::visit(
        [&stored](auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) {
                v = stored.asString();
            } else if constexpr (std::is_same_v<V, int>) {
                v = stored.asInt();
            } else if constexpr (std::is_same_v<V, bool>) {
                v = stored.asBool();
            } else if constexpr (std::is_same_v<V, float>) {
                v = stored.asFloat();
            }
        },
        value.value());
    return true;
}

}  // namespace VeskUtils::Data
