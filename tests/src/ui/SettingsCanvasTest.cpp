/*
 * Opens the settings canvas from its template, works its controls by taps, and checks what reaches
 * the settings store and when the canvas closes. SetUp listens on both sides: stores records each
 * SettingsChanged event by name and in order, and closed counts ElementClosed events. The canvas
 * starts to show the stored values only with open(), so a test that prepares settings does so
 * before it. Apply writes and closes after a delay, while Close drops the choices and closes at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/platform/QualitySettings.h"
#include "src/ui/CaptionDisplay.h"
#include "src/ui/EnglishLanguageProvider.h"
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
    // Setters called by a test itself are recorded here too, so such a test clears the list before
    // the part it checks.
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
    // The path must exist, since the result is dereferenced; inactive children are found as well.
    engine::SceneObject& at(const std::string& path) { return *root->find(path); }
};

TEST_F(SettingsCanvasTest, OpeningShowsTheStoredChoicesWithThePointerOffBehind) {
    settings().setSfxVolume(0.25f);
    settings().setVoiceVolume(0.5f);
    // Mode 1 is the second entry of the list, shown below as "din fișier".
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
    // Filling the controls from the store must not write the same values back.
    EXPECT_TRUE(stores.empty());
    picture("settings-canvas");
}

TEST_F(SettingsCanvasTest, ApplyStoresEveryChoiceInOrderAndClosesATenthOfASecondLater) {
    settings().setBackgroundVolume(0.3f);
    stores.clear();
    open();
    // One step left of the default quality level, hence the default minus 1 expected below.
    tap(canvas->QualityTextOption->LeftButton->sceneObject());
    // A click on the middle of the slider sets about half its range; the exact value depends on
    // pixels, so it is compared within 0.01.
    driver.input().next().click(centreOf(canvas->VoiceVolumeSlider->sceneObject()));
    driver.step();
    tap(canvas->ApplyButton->sceneObject());
    const int level = engine::QualitySettings::defaultLevel() - 1;
    EXPECT_EQ(settings().QualityLevel(), level);
    EXPECT_EQ(engine::QualitySettings::currentLevel(), level);
    // Only quality and voice were touched, yet all five are stored, always in this order. The two
    // unchanged switches raise no event.
    EXPECT_EQ(stores,
              (std::vector<std::string>{"QUALITY", "MOBILE_VIDEO_PLAYBACK_MODE", "SFX_VOLUME",
                                        "BACKGROUND_VOLUME", "VOICE_VOLUME"}));
    // The hidden music slider held the stored volume: Apply leaves the child's choice alone.
    EXPECT_FLOAT_EQ(settings().backgroundVolume(), 0.3f);
    EXPECT_NEAR(settings().voiceVolume(), 0.5f, 0.01f);
    EXPECT_EQ(closed, 0);
    // The two runs bracket the delay of 0.1 seconds: at 0.05 the canvas is still open, at 0.11 it
    // has closed.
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
    // Close comes while the delayed closing of Apply is still pending. Half a second is well past
    // that delay, and the count rises by one only, from 1 to 2.
    tap(canvas->CloseButton->sceneObject());
    driver.runFor(0.5);
    EXPECT_EQ(closed, 2);
    canvas->closeMe();  // already closed
    EXPECT_EQ(closed, 2);
}

TEST_F(SettingsCanvasTest, TheParentsSwitchesShowOnUntilSetAndNameThemselves) {
    open();
    // Index 0 is off and index 1 is on; with nothing stored yet, both switches show on.
    for (auto* option : {canvas->CaptionsOption.get(), canvas->ResumeLessonsOption.get()}) {
        EXPECT_EQ(option->Options, (std::vector<std::string>{"oprit", "pornit"}));
        EXPECT_EQ(option->TextOption(), "pornit");
    }
    EXPECT_EQ(canvas->CaptionsLabel->text(), "Subtitrări");
    EXPECT_EQ(canvas->ResumeLessonsLabel->text(), "Reia lecțiile");
    picture("settings-canvas-switches-ro");
    // The provider is a temporary that is gone after this statement, so nameSwitches has to take
    // its words during the call. The chosen option stays the same and only its name changes, from
    // "pornit" to "on".
    canvas->nameSwitches(EnglishLanguageProvider());
    driver.step();
    EXPECT_EQ(canvas->CaptionsLabel->text(), "Captions");
    EXPECT_EQ(canvas->ResumeLessonsLabel->text(), "Resume lessons");
    EXPECT_EQ(canvas->CaptionsOption->TextOption(), "on");
    picture("settings-canvas-switches-en");
}

TEST_F(SettingsCanvasTest, ASwitchIsStoredOnlyByApplyAndOnlyWhenChanged) {
    const std::string captions = CaptionDisplay::kSettingName;
    const std::string resume = SettingsCanvas::kResumeLessonsSetting;
    // Turned off and closed, turned back and applied: nothing is stored either time.
    open();
    tap(canvas->CaptionsOption->LeftButton->sceneObject());
    tap(canvas->ResumeLessonsOption->LeftButton->sceneObject());
    tap(canvas->CloseButton->sceneObject());
    open();
    // The choice dropped by Close is not remembered: opening reads the store again.
    EXPECT_EQ(canvas->CaptionsOption->TextOption(), "pornit");
    tap(canvas->ApplyButton->sceneObject());
    // Long enough for the delayed closing, so that the next open() starts from a closed canvas.
    driver.runFor(0.2);
    EXPECT_FALSE(settings().HasCustom(captions));
    EXPECT_FALSE(settings().HasCustom(resume));

    open();
    tap(canvas->CaptionsOption->LeftButton->sceneObject());
    tap(canvas->ApplyButton->sceneObject());
    driver.runFor(0.2);
    EXPECT_FALSE(CaptionDisplay::enabled());
    // The other switch was applied unchanged, so it still has no stored value.
    EXPECT_FALSE(settings().HasCustom(resume));
    open();
    EXPECT_EQ(canvas->CaptionsOption->TextOption(), "oprit");
    tap(canvas->ResumeLessonsOption->LeftButton->sceneObject());
    tap(canvas->CaptionsOption->RightButton->sceneObject());
    tap(canvas->ApplyButton->sceneObject());
    // Starts as true so that the false expected below can only come from the store.
    bool resumes = true;
    settings().GetCustom(resume, resumes);
    EXPECT_FALSE(resumes);
    EXPECT_TRUE(CaptionDisplay::enabled());
}

TEST_F(SettingsCanvasTest, APlaybackModeOutsideTheListHasNoName) {
    using Video::MobileVideoPlaybackMode;
    EXPECT_EQ(SettingsCanvas::MapPlayBackModeToString(MobileVideoPlaybackMode::FROM_FILE_SYSTEM),
              "din fișier");
    try {
        // The list has modes 0 and 1, so 2 is the first value past it. The failure on the next
        // line is reached only if nothing is thrown.
        SettingsCanvas::MapPlayBackModeToString(static_cast<MobileVideoPlaybackMode>(2));
        ADD_FAILURE();
    } catch (const engine::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.parameter(), "mode");
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::UI::test
