/*
 * Checks that the caption overlay shows the cue of the narration clip being played, and hides its
 * label when there is nothing to show. The fixture builds the overlay by hand, and each clip made
 * by clip() carries the same two cues. Tests start, pause or stop a sound and then run frames,
 * since the display is read after the driver has stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/Captions.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/ui/CaptionDisplay.h"
#include "tests/src/sound/Silence.h"

namespace VeskUtils::Interface::UI {
namespace {

using Sound::Captions;
using Sound::SoundManager;

// A caption overlay as the start-up makes it, and a narration of three seconds with two cues.
class CaptionDisplayTest : public ::testing::Test {
protected:
    CaptionDisplayTest() {
        SoundManager::reset();
        auto& overlay = engine::SceneObject::create("CaptionOverlay");
        overlay.addComponent<engine::Canvas>();
        auto& caption = engine::SceneObject::create("Caption");
        caption.setParent(&overlay);
        display = &overlay.addComponent<CaptionDisplay>();
        // The label sits on a child object and is handed over here, before the first frame runs.
        display->label = &caption.addComponent<engine::UiText>();
        manager = SoundManager::getInstance();
        narration = clip(SoundManager::VOICE);
    }
    ~CaptionDisplayTest() override {
        // The setting is static and outlives the fixture, so it is turned back on for the tests
        // that follow.
        CaptionDisplay::setEnabled(true);
        SoundManager::reset();
    }

    std::shared_ptr<Sound::SoundClip> clip(const char* layer) {
        auto made = manager->addSound(Sound::test::silence("salut", 3), layer);
        // The cues leave gaps from 1 to 1.25 seconds and from 2.75 to the clip's end at 3, where
        // nothing should show.
        made->setCaptions(std::make_shared<const Captions>(
            std::vector<Sound::CaptionCue>{{0, 1, "Bună, copii!"}, {1.25, 2.75, "Hai la joacă."}}));
        return made;
    }
    // What shows at each time after the start, in steps of half a second.
    std::vector<std::string> shownEveryHalfSecond(int count) {
        std::vector<std::string> shown;
        for (int i = 0; i < count; ++i) {
            driver.runFor(0.5);
            shown.push_back(display->shownText());
        }
        return shown;
    }

    engine::HeadlessDriver driver;
    engine::Ref<CaptionDisplay> display;
    std::shared_ptr<SoundManager> manager;
    std::shared_ptr<Sound::SoundClip> narration;
};

TEST_F(CaptionDisplayTest, TheCaptionShowsWhileItsClipPlaysAndGoesAfter) {
    driver.step();
    EXPECT_EQ(display->shownText(), "");
    EXPECT_FALSE(display->label->sceneObject().activeSelf());
    const auto sound = narration->Play();
    driver.step();
    EXPECT_EQ(display->shownText(), "Bună, copii!");
    EXPECT_TRUE(display->label->sceneObject().activeSelf());
    // At 0.5 s into the clip and on: the first cue, the gap, the second cue, the end.
    EXPECT_EQ(shownEveryHalfSecond(7),
              (std::vector<std::string>{"Bună, copii!", "", "Hai la joacă.", "Hai la joacă.",
                                        "Hai la joacă.", "", ""}));
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_FALSE(display->label->sceneObject().activeSelf());
}

TEST_F(CaptionDisplayTest, PausedStoppedOrNotNarrationShowsNothing) {
    const auto paused = narration->Play();
    paused->Pause(false);
    // This clip has the same captions and does play, but on the effects layer, so an empty display
    // proves that both the layer and the pause count.
    clip(SoundManager::SFX)->Play();
    driver.runFor(0.5);
    EXPECT_EQ(display->shownText(), "");
    // Play() on the paused sound continues it, still within the first cue.
    paused->Play();
    driver.step();
    EXPECT_EQ(display->shownText(), "Bună, copii!");
    paused->Stop();
    driver.step();
    EXPECT_EQ(display->shownText(), "");
}

TEST_F(CaptionDisplayTest, TheSettingTurnsCaptionsOffAndOn) {
    EXPECT_TRUE(CaptionDisplay::enabled());
    narration->Play();
    driver.step();
    // Only the display is switched; the narration plays on. A few frames later it is still inside
    // the first cue, so turning captions on again brings back the same text.
    CaptionDisplay::setEnabled(false);
    driver.step();
    EXPECT_EQ(display->shownText(), "");
    CaptionDisplay::setEnabled(true);
    driver.step();
    EXPECT_EQ(display->shownText(), "Bună, copii!");
}

}  // namespace
}  // namespace VeskUtils::Interface::UI
