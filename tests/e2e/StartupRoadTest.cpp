#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Paths.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "launcher/RegisterComponentTypes.h"
#include "src/app/AndroidInit.h"
#include "src/app/LoadingScreen.h"
#include "src/app/Navigator.h"
#include "src/app/ProductConfig.h"
#include "src/input/MouseEventProccessor.h"
#include "src/video/MovieConfig.h"
#include "tests/src/app/GatedProbes.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Interface::test {
namespace {

std::filesystem::path content() {
    const char* source = std::getenv("VESK_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

// The product as `vesk --headless` runs it: its content, its first scene, every component type,
// its own data folders; the internet check answers on loopback when the test lets it.
class StartupRoadTest : public ::testing::Test {
protected:
    StartupRoadTest() {
        engine::Paths::setContent(content());
        engine::Paths::setPersistentData(data_ / "data");
        engine::Paths::setDocuments(data_ / "documents");
        engine::Paths::setApplicationData(data_ / "appdata");
        engine::Paths::setTemporaryCache(data_ / "temp");
        std::filesystem::create_directories(data_ / "appdata");
        std::ofstream(data_ / "appdata" / "VESK_DISABLE_LOGGING");
        vesk::registerComponentTypes();
        driver_ = std::make_unique<engine::HeadlessDriver>();
        driver_->runtime().scenes().sceneLoaded.add(
            [this](engine::Scene& scene) { scenes_.push_back(scene.name()); });
    }
    ~StartupRoadTest() override {
        probes_.open();
        driver_.reset();
    }

    void start() {
        AndroidInit::DisableAnalytcs();
        const auto launch = engine::readJsonFile(content() / "settings" / "launch.json");
        driver_->loadScene(launch.at("firstScene").get<std::string>());
    }
    engine::SceneObject* loadingScreen() const {
        for (const auto& root : driver_->runtime().scenes().persistentScene().rootObjects()) {
            if (root->getComponent<LoadingScreen>() && !root->isDestroying()) {
                return root.get();
            }
        }
        return nullptr;
    }
    float loadingScreenAlpha() const {
        return loadingScreen()
            ->find("Background")
            ->getComponent<engine::SpriteRenderer>()
            ->color()
            .a;
    }
    // Steps until the condition holds. While a web request is out (the extraction of a video)
    // the virtual clock waits for its answer, as the real one would pass only milliseconds:
    // otherwise time limits of the scenes run out in virtual seconds before it can arrive.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 100000) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            auto* web = driver_->runtime().findSystem<engine::WebRequestSystem>();
            if (web && web->inFlight() > 0) {
                web->waitForCompletion(std::chrono::seconds(10));
            }
            driver_->step();
        }
        return condition();
    }
    std::string activeScene() const { return driver_->runtime().scenes().activeScene().name(); }
    static bool pointerCapture() {
        return VeskUtils::Events::MouseEventProccessor::Instance().captureEvents();
    }
    // Whether the console lines appeared in this order.
    bool inOrder(const std::vector<std::string>& lines) const {
        const auto log = driver_->log();
        auto at = log.begin();
        for (const std::string& line : lines) {
            at = std::find_if(at, log.end(), [&](const std::string& entry) {
                return entry.find(line) != std::string::npos;
            });
            if (at == log.end()) {
                return false;
            }
        }
        return true;
    }

    vesk::test::TempDir data_;
    vesk::test::ConsoleCapture console_;
    GatedProbes probes_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::vector<std::string> scenes_;
};

TEST_F(StartupRoadTest, FromTheStartUpSceneBehindTheLoadingScreenThroughTheLogoToTheMainMenu) {
    start();
    EXPECT_FALSE(engine::Analytics::enabled());
    EXPECT_FALSE(engine::Analytics::initializeOnStartup());
    EXPECT_EQ(scenes_, std::vector<std::string>{"Startup"});
    ASSERT_TRUE(ProductConfig::getInstance());
    EXPECT_TRUE(console_.messages(engine::LogType::Warning).empty());

    // The services report, one frame later the rest of the start-up runs.
    ASSERT_TRUE(runUntil([&] { return loadingScreen() != nullptr; }, 10));
    const double askedAt = engine::Time::time();
    EXPECT_TRUE(inOrder({"VERSION:1.0.0.0", "Services initialization result: True",
                         "Loading screen template set.", "Client has right version.",
                         "Loading:VideoPlayer"}));
    EXPECT_EQ(Net::ConnectivityChecker::Status(), Net::ConnectivityStatus::CHECKING);
    ASSERT_TRUE(Video::MovieConfig::Exists());
    EXPECT_EQ(Video::MovieConfig::Peek()->targetMovie, "logo.mp4");
    EXPECT_EQ(Navigation::Navigator::getInstance().sceneToLoad(), "VideoPlayer");

    // The loading screen fades in over the start-up scene.
    EXPECT_EQ(loadingScreenAlpha(), 0);
    driver_->runFor(0.25);
    EXPECT_NEAR(loadingScreenAlpha(), 0.5f, 0.05f);
    EXPECT_FALSE(pointerCapture());
    driver_->runFor(0.3);
    EXPECT_EQ(loadingScreenAlpha(), 1);
    EXPECT_LT(engine::Time::time() - askedAt, 0.6);

    // The player takes the logo's configuration; the screen goes once the video is ready.
    ASSERT_TRUE(runUntil([&] { return activeScene() == "VideoPlayer"; }));
    driver_->step();
    EXPECT_FALSE(Video::MovieConfig::Exists());
    ASSERT_TRUE(runUntil([] { return !Navigation::Navigator::getInstance().isLoading(); }));
    driver_->step();
    EXPECT_EQ(loadingScreen(), nullptr);
    EXPECT_TRUE(pointerCapture());
    EXPECT_TRUE(console_.contains("Extracted logo.mp4"));

    // When the logo ends, the main menu.
    ASSERT_TRUE(runUntil([&] { return activeScene() == "Interface"; }));
    EXPECT_EQ(scenes_, (std::vector<std::string>{"Startup", "VideoPlayer", "Interface"}));
    EXPECT_TRUE(console_.messages(engine::LogType::Error).empty());
    EXPECT_TRUE(console_.messages(engine::LogType::Exception).empty());
}

}  // namespace
}  // namespace VeskUtils::Interface::test
