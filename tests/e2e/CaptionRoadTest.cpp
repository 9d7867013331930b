/*
 * Plays the welcome narration on the main menu and reads what the caption display shows meanwhile.
 * The first test follows the captions from line to line until the sound ends. The other two switch
 * captions off in the settings overlay, leave it by Apply or by Close, and then speak the same
 * narration to see which choice took effect.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/navigation/Navigator.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/ui/CaptionDisplay.h"
#include "src/ui/ParentalGate.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Sound::SoundManager;

class CaptionRoadTest : public RoadTest {
protected:
    // Looks only at the root objects of the persistent scene, not at their children; null when
    // none carries the display.
    UI::CaptionDisplay* captions() const {
        for (const auto& root : driver_->runtime().scenes().persistentScene().rootObjects()) {
            if (auto* display = root->getComponent<UI::CaptionDisplay>()) {
                return display;
            }
        }
        return nullptr;
    }
    // On the idle main menu, the captions switch turned in the settings, then `button` pressed.
    void turnCaptionsInTheSettings(const std::string& button) {
        // With the parental gate off, the settings button opens the canvas directly, as the
        // assertion after the tap expects.
        UI::ParentalGate::SetEnabled(false);
        reachMainMenu();
        ASSERT_TRUE(runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }));
        step();
        tap("SettingsButton");
        ASSERT_TRUE(object("SettingsCanvas").activeSelf());
        // The choices run "off" then "on", so the left arrow moves from on to off.
        tap("SettingsCanvas/Panel/Captions/Option/Left");
        picture("settings-captions-off");
        tap("SettingsCanvas/Panel/" + button);
        // Apply closes the canvas 0.1 seconds later, so 0.2 covers both buttons.
        runFor(0.2);
        ASSERT_FALSE(object("SettingsCanvas").activeSelf());
    }
    // The welcome narration, a second in.
    std::shared_ptr<Sound::AudibleSound> speak() {
        // Kept in the fixture so the clip outlives this call; the caller receives only the playing
        // sound.
        welcome_ = SoundManager::getInstance()->addSound(
            engine::AudioClip::load("Narration/bun_venit"), SoundManager::VOICE);
        auto sound = welcome_->Play();
        runFor(1);
        return sound;
    }

private:
    std::shared_ptr<Sound::SoundClip> welcome_;
};

TEST_F(CaptionRoadTest, ANarrationOnTheMainMenuShowsItsCaptionsWhileItPlays) {
    reachMainMenu();
    ASSERT_NE(captions(), nullptr);
    const auto manager = SoundManager::getInstance();
    const auto welcome =
        manager->addSound(engine::AudioClip::load("Narration/bun_venit"), SoundManager::VOICE);
    ASSERT_NE(welcome, nullptr);
    const auto sound = welcome->Play();
    runFor(1);
    EXPECT_EQ(captions()->shownText(), "Bun venit în lumea VESK!");
    EXPECT_TRUE(captions()->panel->activeSelf());
    picture("caption");
    // Now about 3.5 seconds in, where the second line has replaced the first.
    runFor(2.5);
    EXPECT_EQ(captions()->shownText(), "Hai să ne jucăm și să învățăm împreună.");
    ASSERT_TRUE(runUntil([&] { return !sound->isPlaying(); }));
    // One more step lets the display notice that the sound has stopped.
    step();
    EXPECT_EQ(captions()->shownText(), "");
    EXPECT_FALSE(captions()->panel->activeSelf());
}

TEST_F(CaptionRoadTest, CaptionsSwitchedOffInTheSettingsLeaveANarrationUncaptioned) {
    turnCaptionsInTheSettings("Apply");
    // Starts as true, so false can only come from the stored setting.
    bool on = true;
    Data::SettingsFactory::Settings()->GetCustom(UI::CaptionDisplay::kSettingName, on);
    EXPECT_FALSE(on);
    const auto welcome = speak();
    // The narration must still be heard; otherwise an empty caption would prove nothing about the
    // switch.
    EXPECT_TRUE(welcome->isPlaying());
    EXPECT_EQ(captions()->shownText(), "");
    EXPECT_FALSE(captions()->panel->activeSelf());
}

TEST_F(CaptionRoadTest, CaptionsTurnedOffAndClosedStayOn) {
    turnCaptionsInTheSettings("Close");
    // Close must leave no stored value at all, so captions stay on by default.
    EXPECT_FALSE(Data::SettingsFactory::Settings()->HasCustom(UI::CaptionDisplay::kSettingName));
    speak();
    EXPECT_EQ(captions()->shownText(), "Bun venit în lumea VESK!");
}

}  // namespace
}  // namespace VeskUtils::Interface::test
