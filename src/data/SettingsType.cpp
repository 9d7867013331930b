/*
 * Translates between SettingsType values and the texts used as keys in the settings file. Both
 * directions search the same table, and the list of all values is derived from it, so a setting is
 * registered in one place.
 */
#include "src/data/SettingsType.h"

#include <array>
#include <utility>

namespace VeskUtils::Data {
namespace {

// These texts are stored in files, so changing one cuts a setting off from its saved value. The
// size must equal the number of rows, as a spare slot would hold a null name, and rows stay sorted
// by enum number because allSettingsTypes promises that order.
constexpr std::array<std::pair<SettingsType, const char*>, 14> kNames = {{
    {SettingsType::RESOLUTION, "RESOLUTION"},
    {SettingsType::BACKGROUND_VOLUME, "BACKGROUND_VOLUME"},
    {SettingsType::SFX_VOLUME, "SFX_VOLUME"},
    {SettingsType::VOICE_VOLUME, "VOICE_VOLUME"},
    {SettingsType::MOVIE_VOLUME, "MOVIE_VOLUME"},
    {SettingsType::QUALITY, "QUALITY"},
    {SettingsType::PLAYED_INTRO, "PLAYED_INTRO"},
    {SettingsType::OFFLINE_VIDEO, "OFFLINE_VIDEO"},
    {SettingsType::GGS_ASK_STATE, "GGS_ASK_STATE"},
    {SettingsType::GGS_AUTO_LOGIN, "GGS_AUTO_LOGIN"},
    {SettingsType::PROMPT_FOR_UPDATE, "PROMPT_FOR_UPDATE"},
    {SettingsType::ACCEPTED_PRIVACY_POLICY, "ACCEPTED_PRIVACY_POLICY"},
    {SettingsType::VERSION, "VERSION"},
    {SettingsType::MOBILE_VIDEO_PLAYBACK_MODE, "MOBILE_VIDEO_PLAYBACK_MODE"},
}};

// Built at compile time from the first column; its size has to grow together with that of kNames.
constexpr std::array<SettingsType, 14> kAll = [] {
    std::array<SettingsType, 14> all{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        all[i] = kNames[i].first;
    }
    return all;
}();

}  // namespace

const char* settingsTypeName(SettingsType type) {
    for (const auto& [value, name] : kNames) {
        if (value == type) {
            return name;
        }
    }
    // Reached only for a value without a row in the table.
    return "";
}

std::span<const SettingsType> allSettingsTypes() {
    return kAll;
}

// The match is exact and case-sensitive: "QUALITY" is found, "quality" gives nullopt.
std::optional<SettingsType> settingsTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kNames) {
        if (name == text) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace VeskUtils::Data
