/*
 * Tests the sound manager with silent clips, whose length is all that matters, on a driver that
 * advances time frame by frame. A clip is added to a layer of the manager, playing it gives an
 * AudibleSound, and that sound reports its end through SoundComplete. The manager is a shared
 * instance, so the fixture resets it around each test and the tests fetch it anew.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/sound/SoundManagerEventProccessor.h"
#include "tests/src/sound/Silence.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Sound {
namespace {

using test::silence;

class SoundManagerTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps layers and sounds from other users of the shared
    // manager out of the test.
    SoundManagerTest() { SoundManager::reset(); }
    ~SoundManagerTest() override { SoundManager::reset(); }

    engine::HeadlessDriver driver_;
    vesk::test::ConsoleCapture console_;
};

TEST_F(SoundManagerTest, FreshManagerHasTheThreeLayersInOrderAndSfxIsTheDefault) {
    const auto manager = SoundManager::getInstance();
    std::vector<std::string> names;
    for (const auto& layer : manager->getLayers()) {
        names.push_back(layer->Name());
        EXPECT_FLOAT_EQ(layer->Volume(), 1.0f);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"BACKGROUND", "VOICE", "SFX"}));
    // No layer is named here, so the clip has to land on the default one.
    const auto clip = manager->addSound(silence("pop", 1));
    EXPECT_EQ(clip->ParentLayer()->Name(), "SFX");
    EXPECT_TRUE(manager->getLayerByName("SFX")->hasSound(clip));
    EXPECT_EQ(manager->DefaultHost()->name(), "DEFAULT_SOUND_PLAYER");
}

TEST_F(SoundManagerTest, DuplicateLayerNameIsRefused) {
    const auto manager = SoundManager::getInstance();
    try {
        manager->addLayer("VOICE");
        // Reached only if addLayer does not throw; the catch below then has nothing to check.
        FAIL() << "a second VOICE layer was accepted";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(),
                     "Layer names should be unique, layer with name VOICE already exists.");
    }
    EXPECT_EQ(manager->getLayers().size(), 3u);
}

// The first call creates a manager and the second returns the same one. After the reset the third
// creates another, which makes two. The token is removed because the event is static and the
// handler refers to a local variable.
TEST_F(SoundManagerTest, OnSoundManagerCreatedFiresOncePerNewManager) {
    int created = 0;
    const auto token = SoundManager::OnSoundManagerCreated.add([&](SoundManager&) { ++created; });
    SoundManager::getInstance();
    SoundManager::getInstance();
    SoundManager::reset();
    SoundManager::getInstance();
    SoundManager::OnSoundManagerCreated.remove(token);
    EXPECT_EQ(created, 2);
}

// The layer keeps its volume within 0 to 1, and a playing sound gets that times its own relative
// volume of 0.5. So 1.5 is stored as 1.0 and heard as 0.5, -0.2 gives 0, and 0.4 gives 0.2.
TEST_F(SoundManagerTest, LayerVolumeIsClampedAndReachesPlayingSounds) {
    const auto manager = SoundManager::getInstance();
    const auto clip = manager->addSound(silence("music", 5), "BACKGROUND");
    clip->setRelativeVolume(0.5f);
    const auto playing = clip->Play();
    ASSERT_TRUE(playing);
    std::vector<float> notified;
    const auto layer = manager->getLayerByName("BACKGROUND");
    layer->VolumeChangedEvent.add([&](float v) { notified.push_back(v); });
    struct Case {
        float set;
        float stored;
        float sourceVolume;
    };
    for (const Case c : {Case{1.5f, 1.0f, 0.5f}, Case{-0.2f, 0.0f, 0.0f}, Case{0.4f, 0.4f, 0.2f}}) {
        layer->setVolume(c.set);
        EXPECT_FLOAT_EQ(layer->Volume(), c.stored);
        EXPECT_FLOAT_EQ(playing->ActualVolume(), c.sourceVolume);
    }
    // Listeners are told the clamped values, not the ones passed in.
    EXPECT_EQ(notified, (std::vector<float>{1.0f, 0.0f, 0.4f}));
}

// Starting 0.5 s into a two-second clip leaves 1.5 s. Completion may come up to one frame late,
// since time moves in frames, but not early; the 1e-6 allows for rounding.
TEST_F(SoundManagerTest, SoundCompleteArrivesOnceAfterTheRemainingLength) {
    const auto manager = SoundManager::getInstance();
    const auto clip = manager->addSound(silence("narration", 2), "VOICE");
    const auto sound = clip->Play();
    sound->setPosition(0.5f);
    const double started = driver_.runtime().time().time;
    std::vector<double> completedAt;
    sound->SoundComplete.add(
        [&](AudibleSound&) { completedAt.push_back(driver_.runtime().time().time - started); });
    driver_.runFor(3);
    ASSERT_EQ(completedAt.size(), 1u);
    EXPECT_NEAR(completedAt[0], 1.5, driver_.frameTime());
    EXPECT_GE(completedAt[0], 1.5 - 1e-6);
    EXPECT_TRUE(manager->getAudibleSounds().empty());
}

TEST_F(SoundManagerTest, LoopingOrStoppedSoundsNeverComplete) {
    const auto manager = SoundManager::getInstance();
    const auto clip = manager->addSound(silence("beep", 0.5f));
    const auto looping = clip->Play();
    looping->setLoop(true);
    const auto stopped = clip->Play();
    int completions = 0;
    looping->SoundComplete.add([&](AudibleSound&) { ++completions; });
    stopped->SoundComplete.add([&](AudibleSound&) { ++completions; });
    stopped->Stop();
    // Two seconds are four times the length of the clip, so a wrongly scheduled completion would
    // have shown by now.
    driver_.runFor(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_FALSE(stopped->isPlaying());
}

TEST_F(SoundManagerTest, ClipOfAResetManagerIsRefused) {
    const auto clip = SoundManager::getInstance()->addSound(silence("old", 1));
    SoundManager::reset();
    // A new manager exists by the time the old clip is played, so the clip must be refused for
    // belonging to the former one, not for want of a manager.
    SoundManager::getInstance();
    EXPECT_EQ(clip->Play(), nullptr);
    EXPECT_TRUE(console_.contains(
        "Cannot play old because its layer is not managed by SoundManager, returning null."));
}

TEST_F(SoundManagerTest, DestroyedDefaultHostIsRemadeAndResetsOnlyWithAProcessor) {
    int created = 0;
    const auto token = SoundManager::OnSoundManagerCreated.add([&](SoundManager&) { ++created; });
    auto manager = SoundManager::getInstance();
    manager->DefaultHost()->destroy();
    // Destruction takes effect with the frame, so the manager is asked again after a step.
    driver_.step();
    EXPECT_EQ(SoundManager::getInstance(), manager);
    EXPECT_EQ(manager->DefaultHost()->name(), "DEFAULT_SOUND_PLAYER");
    EXPECT_EQ(created, 1);

    manager->addSound(silence("x", 1))->Play();  // puts a processor on the host
    // With a processor on it, the host takes the manager down when destroyed, so the next
    // getInstance() makes a new one and the count goes to 2.
    manager->DefaultHost()->destroy();
    driver_.step();
    EXPECT_NE(SoundManager::getInstance(), manager);
    EXPECT_EQ(created, 2);
    SoundManager::OnSoundManagerCreated.remove(token);
}

// The song and 199 ticks make 200 entries. After 0.5 s the ticks of 0.1 s are over but still
// counted; the next play clears them and leaves the song and the new tick.
TEST_F(SoundManagerTest, TwoHundredEntriesCleanUpIdleSoundsOnTheNextPlay) {
    const auto manager = SoundManager::getInstance();
    const auto shortClip = manager->addSound(silence("tick", 0.1f));
    const auto longClip = manager->addSound(silence("song", 100));
    const auto song = longClip->Play();
    // Starts at 1 because the song already takes one of the entries.
    for (int i = 1; i < manager->MaxAudioSourceThershold; ++i) {
        shortClip->Play();
    }
    driver_.runFor(0.5);
    EXPECT_EQ(manager->persistentCount(), 200u);
    shortClip->Play();
    EXPECT_EQ(manager->persistentCount(), 2u);
    EXPECT_TRUE(song->isPlaying());
    EXPECT_NE(song->source(), nullptr);
}

// The position is cut from 42 to the clip's length of 10, which leaves nothing to wait for, so
// completion comes with the next frame.
TEST_F(SoundManagerTest, PositionBeyondTheLengthEndsThePendingWaitAtOnce) {
    const auto manager = SoundManager::getInstance();
    const auto sound = manager->addSound(silence("long", 10))->Play();
    int completions = 0;
    sound->SoundComplete.add([&](AudibleSound&) { ++completions; });
    sound->setPosition(42);
    EXPECT_FLOAT_EQ(sound->Position(), 10.0f);
    driver_.step();
    EXPECT_EQ(completions, 1);
}

// Playing again must replace the pending completion and not add a second one.
TEST_F(SoundManagerTest, PlayingAPlayingSoundAgainCompletesItOnce) {
    const auto manager = SoundManager::getInstance();
    const auto clip = manager->addSound(silence("song", 2), "VOICE");
    struct Case {
        const char* name;
        std::function<void(AudibleSound&)> replay;
    };
    const Case cases[] = {
        {"play again", [](AudibleSound& s) { s.Play(); }},
        {"seek and play", [](AudibleSound& s) { s.setPosition(1.0f), s.Play(); }},
        {"pause, seek, play",
         [](AudibleSound& s) { s.Pause(false), s.setPosition(1.5f), s.Play(); }},
    };
    for (const Case& c : cases) {
        const auto sound = clip->Play();
        int completions = 0;
        sound->SoundComplete.add([&](AudibleSound&) { ++completions; });
        driver_.runFor(0.5);
        c.replay(*sound);
        // Long enough for even a full replay of two seconds, so a wait left over from the first
        // play would also fire and be counted.
        driver_.runFor(3);
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(SoundManagerTest, InvalidPlayRequestsWarnAndReturnNothing) {
    const auto manager = SoundManager::getInstance();
    EXPECT_EQ(manager->Play(nullptr, manager->DefaultHost(), false), nullptr);
    // Nothing stands before the comma because there is no clip to name.
    EXPECT_TRUE(console_.contains("Invalid parameters:,DEFAULT_SOUND_PLAYER"));
    // Built directly and not through addSound, so it has no layer to play on.
    const auto loose = std::make_shared<SoundClip>(silence("loose", 1));
    EXPECT_EQ(manager->Play(loose), nullptr);
    EXPECT_TRUE(console_.contains("Cannot play loose because it's not on a layer!"));
    EXPECT_EQ(loose->Play(), nullptr);
}

}  // namespace
}  // namespace VeskUtils::Sound
