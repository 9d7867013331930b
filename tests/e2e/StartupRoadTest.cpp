/*
 * Plays an ordinary start of the product from its first scene to the main menu and checks what can
 * be seen and read at each stage. One long test drives the fixture frame by frame, so each stage
 * depends on the state the one before it left behind. A movie configuration handed from the
 * start-up scene to the player links the stages, along with the navigator's target scene. The
 * fixture's list of scenes shows at the end that nothing else was loaded on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "src/config/ProductConfig.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/Navigator.h"
#include "src/net/ConnectivityChecker.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using StartupRoadTest = RoadTest;

TEST_F(StartupRoadTest, FromTheStartUpSceneBehindTheLoadingScreenThroughTheLogoToTheMainMenu) {
    start();
    EXPECT_FALSE(engine::Analytics::enabled());
    EXPECT_FALSE(engine::Analytics::initializeOnStartup());
    EXPECT_EQ(scenes_, std::vector<std::string>{"Startup"});
    ASSERT_TRUE(ProductConfig::getInstance());
    EXPECT_EQ(console_.messages(engine::LogType::Warning), std::vector<std::string>{});

    // The services report, one frame later the rest of the start-up runs.
    ASSERT_TRUE(runUntil([&] { return loadingScreen() != nullptr; }, 10));
    // Taken in the frame that first has a loading screen, so the 0.6 s limit further down covers
    // the fade alone and not the start-up before it.
    const double askedAt = engine::Time::time();
    EXPECT_TRUE(inOrder({"VERSION:" + engine::Application::version(),
                         "Services initialization result: True", "Loading screen template set.",
                         "Client has right version.", "Loading:VideoPlayer"}));
    // The test never lets the internet check answer, so this also shows that the start-up asks for
    // the logo without waiting for the result.
    EXPECT_EQ(Net::ConnectivityChecker::Status(), Net::ConnectivityStatus::CHECKING);
    ASSERT_TRUE(Video::MovieConfig::Exists());
    // Peek has to leave the configuration in place, because the player scene still needs it.
    // Exists turns false once the player has taken it.
    EXPECT_EQ(Video::MovieConfig::Peek()->targetMovie, "logo.mp4");
    EXPECT_EQ(Navigation::Navigator::getInstance().sceneToLoad(), "VideoPlayer");

    // The loading screen fades in over the start-up scene.
    EXPECT_EQ(loadingScreenAlpha(), 0);
    // Half the opacity after 0.25 s means a fade of about half a second. The further 0.3 s brings
    // the total to 0.55 s, just past its end, where the opacity must be exactly 1.
    runFor(0.25);
    EXPECT_NEAR(loadingScreenAlpha(), 0.5f, 0.05f);
    EXPECT_FALSE(pointerCapture());
    runFor(0.3);
    EXPECT_EQ(loadingScreenAlpha(), 1);
    picture("1-loading-screen");
    EXPECT_LT(engine::Time::time() - askedAt, 0.6);

    // The player takes the logo's configuration; the screen goes once the video is ready.
    ASSERT_TRUE(runUntil([&] { return activeScene() == "VideoPlayer"; }));
    // The scene being active is not yet enough: one more frame lets the player take the
    // configuration before the check.
    step();
    EXPECT_FALSE(Video::MovieConfig::Exists());
    ASSERT_TRUE(runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }));
    step();
    EXPECT_EQ(loadingScreen(), nullptr);
    EXPECT_TRUE(pointerCapture());
    EXPECT_TRUE(console_.contains("Extracted logo.mp4"));
    // A second later the logo must still be showing, so a player that leaves as soon as the
    // loading screen is gone fails here.
    runFor(1);
    EXPECT_EQ(activeScene(), "VideoPlayer");
    picture("2-logo");

    // When the logo ends, the main menu.
    ASSERT_TRUE(runUntil([&] { return activeScene() == "Interface"; }));
    // Comparing the whole list catches a scene loaded twice or an extra one in between, which a
    // look at the active scene would miss.
    EXPECT_EQ(scenes_, (std::vector<std::string>{"Startup", "VideoPlayer", "Interface"}));
    step();
    picture("3-main-menu");
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
    EXPECT_TRUE(console_.messages(engine::LogType::Exception).empty());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
