/*
 * Opens SDL's audio output without needing sound hardware, by choosing SDL's driver through an
 * environment variable. One test hands a working device to the mixer and plays a short clip
 * through it; the other names a driver that doesn't exist and expects a warning and no device. The
 * variable has to be set before the audio system is made.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ConsoleCapture.h"

namespace {

TEST(SdlAudioDevice, OpensAStereoRealtimeOutputThatTheMixerCanTake) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const engine::SdlAudioSystem audio;  // outlives the driver that holds the device
    auto device = engine::SdlAudioDevice::open(audio);
    ASSERT_NE(device, nullptr);
    EXPECT_GT(device->sampleRate(), 0);
    EXPECT_TRUE(device->realtime());

    engine::HeadlessDriver driver;
    auto& mixer = driver.runtime().system<engine::AudioMixer>();
    // The mixer takes ownership here and leaves device null, so the checks on the device itself
    // come before this line.
    mixer.setDevice(std::move(device));
    EXPECT_TRUE(mixer.realtime());
    auto& source = engine::SceneObject::create("Speaker").addComponent<engine::AudioSource>();
    // 480 mono samples at 48,000 a second last 10 milliseconds.
    source.setClip(engine::AudioClip::fromSamples("hum", 48000, 1, std::vector<float>(480, 0.1f)));
    source.play();
    driver.step(3);
    source.sceneObject().destroyImmediate();
}

TEST(SdlAudioDevice, NoOutputIsAWarningAndNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Capturing starts before the audio system is made, so a warning from starting it or from
    // opening the device is caught.
    vesk::test::ConsoleCapture console;
    const engine::SdlAudioSystem audio;
    EXPECT_FALSE(audio.started());
    EXPECT_EQ(engine::SdlAudioDevice::open(audio), nullptr);
    EXPECT_TRUE(console.contains("No sound output"));
    // The environment belongs to the whole process, so a later test would otherwise find the
    // driver that can't start.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
