#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace VeskUtils::Data {

// The user's settings; each value's name is also its key in the settings file.
enum class SettingsType {
    RESOLUTION = 0,
    BACKGROUND_VOLUME = 1,
    SFX_VOLUME = 2,
    VOICE_VOLUME = 3,
    MOVIE_VOLUME = 4,
    QUALITY = 5,
    PLAYED_INTRO = 6,
    OFFLINE_VIDEO = 7,
    GGS_ASK_STATE = 8,
    GGS_AUTO_LOGIN = 9,
    PROMPT_FOR_UPDATE = 12,
    ACCEPTED_PRIVACY_POLICY = 13,
    VERSION = 14,
    MOBILE_VIDEO_PLAYBACK_MODE = 15,
};

const char* settingsTypeName(SettingsType type);
// Every value, in the order of its number.
std::span<const SettingsType> allSettingsTypes();
std::optional<SettingsType> settingsTypeFromName(std::string_view name);

}  // namespace VeskUtils::Data
