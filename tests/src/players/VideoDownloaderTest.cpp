/*
 * Wakes two copies of the retired downloader component and checks, through the captured console,
 * that the first becomes the master and the second is turned off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "src/players/VideoDownloader.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface::Android {
namespace {

TEST(VideoDownloaderTest, ReportsItIsRetiredAsItWakesAndASecondCopyNeverGetsToAFrame) {
    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    auto& first = engine::SceneObject::create("Downloader").addComponent<VideoDownloader>();
    auto& second = engine::SceneObject::create("Copy").addComponent<VideoDownloader>();

    EXPECT_TRUE(first.isMaster());
    EXPECT_FALSE(second.enabled());
    // A single exception for two components: the second copy is stopped before it gets to report
    // the retirement as well.
    EXPECT_EQ(console.messages(engine::LogType::Exception),
              std::vector<std::string>{"Video download has been deprecated!"});
    EXPECT_EQ(console.messages(engine::LogType::Error),
              std::vector<std::string>{"A VideoDownloader has more then 1 instance active."});
    driver.step(2);
    // Two frames have passed and the state has still not moved on.
    EXPECT_EQ(VideoDownloader::VideoState, VideoDownloader::State::CEHCK_NOT_RUN);
}

}  // namespace
}  // namespace VeskUtils::Interface::Android
