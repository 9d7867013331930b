/*
 * Checks that a SoundClip picks up the caption file lying beside its audio resource and has none
 * when the file is missing or broken. The fixture points the engine's content path at a temporary
 * folder, into which narration() copies a real tone under the wanted name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Paths.h"
#include "src/sound/Captions.h"
#include "src/sound/SoundClip.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Sound {
namespace {

// Narration clips packaged as they are in the product, some with their captions beside them.
class CaptionsTest : public ::testing::Test {
protected:
    CaptionsTest() : previous(engine::Paths::content()) {
        engine::Paths::setContent(content.path());
        std::filesystem::create_directories(folder);
    }
    // The content path is global, so the saved one is restored before the temporary folder is
    // removed with the members.
    ~CaptionsTest() override { engine::Paths::setContent(previous); }

    // The captions are written before the clip is loaded; a null pointer means no file. The
    // resource name leaves out "Resources" and the extension.
    engine::AudioClip narration(const std::string& name, const char* captions) {
        std::filesystem::copy_file(
            vesk::test::sourceDir() / "tests/data/audio/tone_1s_44k_stereo.ogg",
            folder / (name + ".ogg"));
        if (captions) {
            std::ofstream(folder / (name + ".vtt")) << captions;
        }
        return engine::AudioClip::load("Narration/" + name);
    }

    vesk::test::TempDir content;
    std::filesystem::path previous;
    // Built from content, so it has to be declared after it.
    std::filesystem::path folder = content / "Resources" / "Narration";
    vesk::test::ConsoleCapture console;
};

TEST_F(CaptionsTest, AClipCarriesTheCaptionsBesideItsResource) {
    const SoundClip clip(narration("salut", "WEBVTT\n\n00:00.000 --> 00:00.800\nSalut!\n"));
    ASSERT_NE(clip.captions(), nullptr);
    EXPECT_EQ(clip.captions()->textAt(0.4), "Salut!");
}

TEST_F(CaptionsTest, WithoutAFileOrWithABrokenOneThereAreNone) {
    EXPECT_EQ(SoundClip(narration("quiet", nullptr)).captions(), nullptr);
    EXPECT_EQ(SoundClip(engine::AudioClip::fromSamples("made", 1000, 1, {0})).captions(), nullptr);
    EXPECT_EQ(SoundClip(narration("broken", "WEBVTT\n\n00:01.000 --> 00:00.500\nx\n")).captions(),
              nullptr);
    EXPECT_TRUE(
        console.contains("broken.vtt are left out: WebVTT line 3: a cue must end after it "
                         "starts"));
}

}  // namespace
}  // namespace VeskUtils::Sound
