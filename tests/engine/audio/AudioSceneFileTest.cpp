/*
 * Checks how an audio source is read from a scene file, from the JSON text to a component in the
 * running scene. The fixture builds a small content folder with one good sound, and each test
 * writes a scene with a single object and loads it through a headless driver. One test covers the
 * fields of a working source, the other what happens when the clips cannot be had. Component types
 * must be registered and the content path set before a scene is loaded, which SetUp sees to.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "tests/engine/audio/AudioTestData.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace {

class AudioSceneFile : public testing::Test {
protected:
    void SetUp() override {
        // Scene files name components by type, so AudioSource has to be registered before the
        // first load. This runs before each test, so registering again in the same process must be
        // harmless.
        engine::registerAudioComponents();
        previous_ = engine::Paths::content();
        engine::Paths::setContent(content_.path());
        std::filesystem::create_directories(content_ / "scenes");
        std::filesystem::create_directories(content_ / "Resources" / "Sounds");
        std::filesystem::copy_file(vesk::test::audioData("tone_1250ms_8k_mono_s16.wav"),
                                   content_ / "Resources" / "Sounds" / "hello.wav");
    }
    // Puts the process-wide path back before the temporary folder is removed along with the
    // fixture's members.
    void TearDown() override { engine::Paths::setContent(previous_); }

    // The component text is pasted as it is between the brackets of the array, so a caller may
    // pass several objects separated by commas. The stream closes at the end of the statement, so
    // the file is complete when the scene is loaded.
    void writeScene(const std::string& name, const std::string& component) {
        std::ofstream(content_ / "scenes" / (name + ".json"))
            << R"({"objects": [{"name": "Radio", "components": [)" << component << "]}]}";
    }

    vesk::test::TempDir content_;
    std::filesystem::path previous_;
};

TEST_F(AudioSceneFile, SourceReadsClipByResourcePathGroupByNameAndPlaysOnAwake) {
    writeScene("Hall", R"({"type": "AudioSource", "clip": "Sounds/hello", "volume": 0.5,
                           "loop": true, "playOnAwake": true, "mixerGroup": "Music"})");
    engine::HeadlessDriver driver;
    driver.loadScene("Hall");
    auto* radio = driver.runtime().scenes().activeScene().find("Radio");
    ASSERT_NE(radio, nullptr);
    auto* source = radio->getComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip().name(), "hello");
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(source->mixerGroup(), engine::AudioMixerGroup::named("Music"));
    // No frame has been stepped yet: loading the scene alone must start a source with playOnAwake.
    EXPECT_TRUE(source->isPlaying());
}

// Two sources on one object cover both failures: the first names a file that does not exist, the
// second one that exists but cannot be decoded.
TEST_F(AudioSceneFile, AMissingOrUndecodableClipIsSilenceReportedOnceByItsFile) {
    std::ofstream(content_ / "Resources" / "Sounds" / "torn.ogg") << "OggS and then nothing";
    writeScene("Broken", R"({"type": "AudioSource", "clip": "Sounds/nothing", "playOnAwake": true},
                            {"type": "AudioSource", "clip": "Sounds/torn"})");
    engine::HeadlessDriver driver;
    vesk::test::ConsoleCapture console;
    // The second visit loads the same scene again and must add no further errors to those of the
    // first.
    for (int visit = 0; visit < 2; ++visit) {
        driver.loadScene("Broken");
        auto* radio = driver.runtime().scenes().activeScene().find("Radio");
        ASSERT_NE(radio, nullptr) << "the scene loads without the clips";
        for (const auto* source : radio->getComponents<engine::AudioSource>()) {
            EXPECT_TRUE(source->clip().empty());
        }
        driver.step();
    }
    EXPECT_FALSE(console.contains("could not be loaded"));
    const auto errors = console.messages(engine::LogType::Error);
    // Two errors over two visits with two bad clips each, where reporting at every load would give
    // four. The playOnAwake of the empty source must not add one either.
    ASSERT_EQ(errors.size(), 2u) << "each once, though the scene came twice";
    // For the missing clip the message ends in the path without an extension, as no file was found
    // to take one from; for the torn clip it names the .ogg file. The order follows the components
    // in the scene.
    EXPECT_NE(errors[0].find((content_ / "Resources" / "Sounds" / "nothing").string()),
              std::string::npos);
    EXPECT_NE(errors[1].find((content_ / "Resources" / "Sounds" / "torn.ogg").string()),
              std::string::npos);
}

}  // namespace
