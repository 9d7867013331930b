#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/platform/QualitySettings.h"
#include "src/ui/SettingsCanvas.h"
#include "tests/src/ui/FreshSettings.h"
#include "tests/src/ui/UiSceneFixture.h"

namespace VeskUtils::Interface::UI::test {
namespace {

using Data::SettingsType;

class SettingsCanvasTest : public UiSceneFixture {
protected:
    FreshSettings fresh;
    engine::SceneObject* root = nullptr;
    SettingsCanvas* canvas = nullptr;
    std::vector<std::string> stores;
    int closed = 0;

    void SetUp() override {
        settings().SettingsChanged.add(
            [this](SettingsType type) { stores.push_back(Data::settingsTypeName(type)); });
        root = &make("SettingsCanvas");
        canvas = root->getComponent<SettingsCanvas>();
        canvas->ElementClosed.add([this](InterfaceCanvasElement&) { ++closed; });
    }
    Data::ISettings& settings() const { return *fresh; }
    void open() {
        canvas->Activate();
        driver.step();
    }
    engine::SceneObject& at(const std::string& path) { return *root->find(path); }
};

TEST_F(SettingsCanvasTest, OpeningShowsTheStoredChoicesWithThePointerOffBehind) {
    settings().setSfxVolume(0.25f);
    settings().setVoiceVolume(0.5f);
    settings().setMobileVideoPlaybackMode(1);
    stores.clear();
    open();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FALSE(capture());
    EXPECT_EQ(canvas->QualityTextOption->Options, engine::QualitySettings::names());
    EXPECT_EQ(canvas->QualityTextOption->TextOption(),
              engine::QualitySettings::names()[engine::QualitySettings::currentLevel()]);
    EXPECT_EQ(canvas->VideoPlaybackModeOption->Options,
              (std::vector<std::string>{"din memorie", "din fișier"}));
    EXPECT_EQ(canvas->VideoPlaybackModeOption->TextOption(), "din fișier");
    EXPECT_FLOAT_EQ(canvas->SFXVolumeSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(canvas->VoiceVolumeSlider->value(), 0.5f);
    EXPECT_FALSE(at("Panel/Music").activeSelf());
    EXPECT_FALSE(at("Panel/ResetProgress").activeSelf());
    EXPECT_TRUE(stores.empty());
    picture("settings-canvas");
}

TEST_F(SettingsCanvasTest, ApplyStoresEveryChoiceInOrderAndClosesATenthOfASecondLater) {
    settings().setBackgroundVolume(0.3f);
    stores.clear();
    open();
    tap(canvas->QualityTextOption->LeftButton->sceneObject());
    driver.input().next().click(centreOf(canvas->VoiceVolumeSlider->sceneObject()));
    driver.step();
    tap(canvas->ApplyButton->sceneObject());
    const int level = engine::QualitySettings::defaultLevel() - 1;
    EXPECT_EQ(settings().QualityLevel(), level);
    EXPECT_EQ(engine::QualitySettings::currentLevel(), level);
    EXPECT_EQ(stores,
              (std::vector<std::string>{"QUALITY", "MOBILE_VIDEO_PLAYBACK_MODE", "SFX_VOLUME",
                                        "BACKGROUND_VOLUME", "VOICE_VOLUME"}));
    // The hidden music slider held the stored volume: Apply leaves the child's choice alone.
    EXPECT_FLOAT_EQ(settings().backgroundVolume(), 0.3f);
    EXPECT_NEAR(settings().voiceVolume(), 0.5f, 0.01f);
    EXPECT_EQ(closed, 0);
    driver.runFor(0.05);
    EXPECT_TRUE(root->activeSelf());
    driver.runFor(0.06);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsCanvasTest, CloseStoresNothingAndClosesOnceAfterApply) {
    open();
    tap(canvas->CloseButton->sceneObject());
    EXPECT_TRUE(stores.empty());
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(closed, 1);

    open();
    tap(canvas->ApplyButton->sceneObject());
    tap(canvas->CloseButton->sceneObject());
    driver.runFor(0.5);
    EXPECT_EQ(closed, 2);
    canvas->closeMe();  // already closed
    EXPECT_EQ(closed, 2);
}

TEST_F(SettingsCanvasTest, APlaybackModeOutsideTheListHasNoName) {
    using Video::MobileVideoPlaybackMode;
    EXPECT_EQ(SettingsCanvas::MapPlayBackModeToString(MobileVideoPlaybackMode::FROM_FILE_SYSTEM),
              "din fișier");
    try {
        SettingsCanvas::MapPlayBackModeToString(static_cast<MobileVideoPlaybackMode>(2));
        ADD_FAILURE();
    } catch (const engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.parameter(), "mode");
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
