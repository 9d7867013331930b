/*
 * Gives the rest of the program typed access to the player's settings through a single SaveFile
 * that this object owns. Each stored setting is addressed by the name of its SettingsType, so
 * entry turns an enum value into a key and hands back a SaveFileEntry to read or assign. The
 * constructor is private, which leaves getInstance as the public way to the shared object. The
 * full-screen state stands apart, as it is kept in memory and not in the file.
 */
#pragma once

#include <memory>
#include <string>

#include "src/data/ISettings.h"
#include "src/data/SaveFile.h"

namespace VeskUtils::Data {

// Owns the settings file. Every change is validated, written at once and then announced; older
// files are brought up to the current version when opened.
class SaveDataManager final : public ISettings {
public:
    static constexpr int SETTINGS_FILE_VERSION = 10;

    static SaveDataManager& getInstance();

    float backgroundVolume() override;
    void setBackgroundVolume(float value) override;
    float sfxVolume() override;
    void setSfxVolume(float value) override;
    float voiceVolume() override;
    void setVoiceVolume(float value) override;
    bool playedIntro() override;
    void setPlayedIntro(bool value) override;
    bool GGSAutoLogin() override;
    void setGGSAutoLogin(bool value) override;
    bool GGSAskState();
    void setGGSAskState(bool value);
    // This pair touches only _isFullScreen, which has no SettingsType key, so a newly built
    // manager starts at true whatever was set before.
    bool isFullScreen() override { return _isFullScreen; }
    void setIsFullScreen(bool value) override { _isFullScreen = value; }
    bool AcceptedPrivacyPolicy() override;
    void setAcceptedPrivacyPolicy(bool value) override;
    Resolution resolution() override;
    void setResolution(const Resolution& value) override;
    int QualityLevel() override;
    void setQualityLevel(int value) override;
    std::string QualityLevelName() override;
    bool OfflineVideoStorage() override;
    void setOfflineVideoStorage(bool value) override;
    int MobileVideoPlaybackMode() override;
    void setMobileVideoPlaybackMode(int value) override;
    float MovieVolume() override;
    void setMovieVolume(float value) override;
    Resolution getActualCurrentResolution() override;

    // Drops all listeners at once, whoever added them; a listener that still wants changes has to
    // register again.
    void resetSettingsChangedEvent() { SettingsChanged.clear(); }
    // Assigning through this reference changes the content in memory without passing the setters,
    // so the caller has to call Flush to have it written.
    SaveFile& saveFile() noexcept { return *saveFile_; }

protected:
    bool hasCustomValue(const std::string& name) override;
    void setCustomValue(const std::string& name, const CustomFlagValue& value) override;
    bool getCustomValue(const std::string& name, CustomFlagValue& value) override;

private:
    friend class SaveDataManagerTestAccess;

    explicit SaveDataManager(const std::string& folderName, const std::string& fileName);
    void writeDefaults();
    void migrate();

    // The returned entry refers to the file without owning it, so it must not outlive this
    // manager.
    SaveFileEntry entry(SettingsType type) { return (*saveFile_)[settingsTypeName(type)]; }
    template <class T>
    void store(SettingsType type, T value);
    void storeVolume(SettingsType type, float value, const char* layer);
    static int withinOrDefault(int stored, int count, int fallback, const char* what, bool& warned);

    static std::unique_ptr<SaveDataManager> instance;
    std::unique_ptr<SaveFile> saveFile_;
    bool _isFullScreen = true;
    bool qualityWarned_ = false;
    bool playbackModeWarned_ = false;
};

}  // namespace VeskUtils::Data
