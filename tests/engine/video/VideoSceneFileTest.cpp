/*
 * Checks that a video player described in scene JSON gets its settings from there and plays by
 * itself. The stage comes first, because it points the content folder at a temporary one; the
 * scene is written there, loaded by name and stepped until the video ends.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Scene.h"
#include "engine/video/RegisterVideoComponents.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/video/VideoTestSupport.h"

namespace {

using engine::VideoEventType;

TEST(VideoSceneFile, PlayerOpensItsStreamingAssetAndPlaysWhenTheSceneStarts) {
    engine::registerVideoComponents();
    vesk::test::VideoStage stage;
    std::filesystem::create_directories(stage.content() / "scenes");
    std::ofstream(stage.content() / "scenes" / "Cinema.json") << R"({"objects": [{
        "name": "Screen",
        "components": [{"type": "VideoPlayer", "location": "RelativeToStreamingAssets",
                        "path": "clips/short.mp4", "autoPlay": true, "loop": false,
                        "volume": 0.25, "mixerGroup": "Movies"}]}]})";
    stage.driver().loadScene("Cinema");
    auto* screen = stage.driver().runtime().scenes().activeScene().find("Screen");
    ASSERT_NE(screen, nullptr);
    auto* player = screen->getComponent<engine::VideoPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->volume(), 0.25f);
    EXPECT_EQ(player->mixerGroup(), engine::AudioMixerGroup::named("Movies"));
    // The stage's record belongs to its own player, so the scene's player gets a separate one. Its
    // listener is added after loading and still sees ReadyToPlay.
    std::vector<VideoEventType> events;
    player->events.add([&](engine::VideoPlayer&, VideoEventType type, engine::VideoErrorCode) {
        events.push_back(type);
    });
    stage.driver().runUntil(
        [&] { return !events.empty() && events.back() == VideoEventType::FinishedPlaying; }, 200);
    EXPECT_EQ(events, (std::vector<VideoEventType>{
                          VideoEventType::ReadyToPlay, VideoEventType::Started,
                          VideoEventType::FirstFrameReady, VideoEventType::FinishedPlaying}));
}

}  // namespace
