#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"
#include "src/ui/CaptionDisplay.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Sound::SoundManager;

class CaptionRoadTest : public RoadTest {
protected:
    UI::CaptionDisplay* captions() const {
        for (const auto& root : driver_->runtime().scenes().persistentScene().rootObjects()) {
            if (auto* display = root->getComponent<UI::CaptionDisplay>()) {
                return display;
            }
        }
        return nullptr;
    }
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
    runFor(2.5);
    EXPECT_EQ(captions()->shownText(), "Hai să ne jucăm și să învățăm împreună.");
    ASSERT_TRUE(runUntil([&] { return !sound->isPlaying(); }));
    step();
    EXPECT_EQ(captions()->shownText(), "");
    EXPECT_FALSE(captions()->panel->activeSelf());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
