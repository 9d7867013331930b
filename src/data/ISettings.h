#pragma once

#include <string>

#include "engine/core/Event.h"
#include "src/common/Resolution.h"
#include "src/data/CustomFlagValue.h"
#include "src/data/SettingsType.h"

namespace VeskUtils::Data {

using Common::Resolution;

// The user's settings as every other part of the system reads and writes them.
class ISettings {
public:
    virtual ~ISettings() = default;

    // Raised after a setting was changed and written.
    engine::Event<SettingsType> SettingsChanged;

    virtual float backgroundVolume() = 0;
    virtual void setBackgroundVolume(float value) = 0;
    virtual float sfxVolume() = 0;
    virtual void setSfxVolume(float value) = 0;
    virtual float voiceVolume() = 0;
    virtual void setVoiceVolume(float value) = 0;
    virtual bool playedIntro() = 0;
    virtual void setPlayedIntro(bool value) = 0;
    virtual bool GGSAutoLogin() = 0;
    virtual void setGGSAutoLogin(bool value) = 0;
    virtual bool isFullScreen() = 0;
    virtual void setIsFullScreen(bool value) = 0;
    virtual bool AcceptedPrivacyPolicy() = 0;
    virtual void setAcceptedPrivacyPolicy(bool value) = 0;
    virtual Resolution resolution() = 0;
    virtual void setResolution(const Resolution& value) = 0;
    virtual int QualityLevel() = 0;
    virtual void setQualityLevel(int value) = 0;
    virtual std::string QualityLevelName() = 0;
    virtual bool OfflineVideoStorage() = 0;
    virtual void setOfflineVideoStorage(bool value) = 0;
    virtual int MobileVideoPlaybackMode() = 0;
    virtual void setMobileVideoPlaybackMode(int value) = 0;
    virtual float MovieVolume() = 0;
    virtual void setMovieVolume(float value) = 0;
    virtual Resolution getActualCurrentResolution() = 0;

    // Flags of the product's own beyond SettingsType: text, int, bool or float values.
    template <class T>
    void SetCustom(const std::string& name, T value) {
        setCustomValue(name, CustomFlagValue::of<T>(std::move(value)));
    }
    template <class T>
    bool GetCustom(const std::string& name, T& result) {
        CustomFlagValue value = CustomFlagValue::of<T>(T{});
        const bool found = getCustomValue(name, value);
        result = value.as<T>();
        return found;
    }

    // Whether a custom flag of that name was ever set; asking says nothing in the log.
    bool HasCustom(const std::string& name) { return hasCustomValue(name); }

protected:
    virtual bool hasCustomValue(const std::string& name) = 0;
    virtual void setCustomValue(const std::string& name, const CustomFlagValue& value) = 0;
    virtual bool getCustomValue(const std::string& name, CustomFlagValue& value) = 0;
};

}  // namespace VeskUtils::Data
