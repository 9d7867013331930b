#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/ISettings.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/navigation/Navigator.h"
#include "src/players/FullscreenPlayer.h"
#include "src/players/VideoPlayerNavigator.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils {

namespace Data {
class SaveDataManagerTestAccess {
public:
    static void forget() { SaveDataManager::instance.reset(); }
};
class SettingsFactoryTestAccess {
public:
    static void set(ISettings* settings) { SettingsFactory::_currentSettings = settings; }
};
}  // namespace Data

namespace Interface::Navigation {
class NavigatorTestAccess {
public:
    static void forget() { Navigator::instance.reset(); }
};
}  // namespace Interface::Navigation

}  // namespace VeskUtils

namespace VeskUtils::Video::test {

// The settings the player reads and writes, kept in memory.
class MemorySettings final : public Data::ISettings {
public:
    float movieVolume = 1;
    int playbackMode = 0;

    float MovieVolume() override { return movieVolume; }
    void setMovieVolume(float value) override { movieVolume = value; }
    int MobileVideoPlaybackMode() override { return playbackMode; }
    void setMobileVideoPlaybackMode(int value) override { playbackMode = value; }

    float backgroundVolume() override { return 1; }
    void setBackgroundVolume(float) override {}
    float sfxVolume() override { return 1; }
    void setSfxVolume(float) override {}
    float voiceVolume() override { return 1; }
    void setVoiceVolume(float) override {}
    bool playedIntro() override { return false; }
    void setPlayedIntro(bool) override {}
    bool GGSAutoLogin() override { return false; }
    void setGGSAutoLogin(bool) override {}
    bool isFullScreen() override { return false; }
    void setIsFullScreen(bool) override {}
    bool AcceptedPrivacyPolicy() override { return false; }
    void setAcceptedPrivacyPolicy(bool) override {}
    Data::Resolution resolution() override { return {}; }
    void setResolution(const Data::Resolution&) override {}
    int QualityLevel() override { return 0; }
    void setQualityLevel(int) override {}
    std::string QualityLevelName() override { return {}; }
    bool OfflineVideoStorage() override { return false; }
    void setOfflineVideoStorage(bool) override {}
    Data::Resolution getActualCurrentResolution() override { return {}; }

protected:
    bool hasCustomValue(const std::string& name) override { return custom_.contains(name); }
    void setCustomValue(const std::string& name, const Data::CustomFlagValue& value) override {
        custom_.insert_or_assign(name, value);
    }
    bool getCustomValue(const std::string& name, Data::CustomFlagValue& value) override {
        const auto it = custom_.find(name);
        if (it == custom_.end()) {
            return false;
        }
        value = it->second;
        return true;
    }

private:
    std::map<std::string, Data::CustomFlagValue> custom_;
};

// Notes what the player asks of its navigator, and goes nowhere.
class RecordingNavigator final : public VideoPlayerNavigator {
public:
    std::vector<std::string> calls;

    void doSkip() override { calls.push_back("doSkip"); }
    void goBack() override { calls.push_back("goBack"); }
    void doContinue() override { calls.push_back("doContinue"); }
    void doRestart() override { calls.push_back("doRestart"); }
    void loadScene(const std::string& levelName) override {
        calls.push_back("loadScene " + levelName);
    }
    void videoDone() override { calls.push_back("videoDone"); }
};

// A headless run of the product's "VideoPlayer" scene with a content folder of its own: the
// product's resources, settings and player scene, stub scenes for the player to go to, and
// short test clips packaged under the names a test gives them. Settings live in memory; the
// process-wide services are forgotten between tests.
class PlayerTest : public ::testing::Test {
protected:
    // Test clips: one second at 10 pictures a second without sound, two seconds at 15 with.
    static constexpr const char* kShortClip = "counter_1s_10fps_silent.mp4";
    static constexpr const char* kLongClip = "counter_2s_15fps_tone.mp4";

    PlayerTest();
    ~PlayerTest() override;

    void package(const std::string& name, const std::string& clip);
    // A scene holding only a camera.
    void writeStubScene(const std::string& name);

    // Loads "VideoPlayer" and steps until its player has run its start.
    void openPlayer();
    // Loads "VideoPlayer" with a recording navigator in place of the scene's own.
    RecordingNavigator& openPlayerRecording();
    // Steps until the player's video is ready to show; false when it never is.
    bool runUntilPlaying(int maxFrames = 200);
    // A scene loaded in the background comes after as many frames as its reading takes.
    bool runUntilScene(const std::string& name, int maxFrames = 100000);

    engine::HeadlessDriver& driver() { return *driver_; }
    std::string activeScene() const;
    engine::SceneObject* find(const std::string& path) const;
    bool shown(const std::string& path) const;
    FullscreenPlayer& player() const;
    engine::VideoPlayer& video() const;

    MemorySettings settings_;
    vesk::test::TempDir data_;
    vesk::test::TempDir content_;
    vesk::test::ConsoleCapture console_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

// Forgets the process-wide services the player uses: navigation, settings, the playlists and the
// pending movie configuration.
void forgetServices();

}  // namespace VeskUtils::Video::test
