/*
 * Runs the start-up scene on the headless driver and checks what it leaves behind: bound settings,
 * engine flags, applied quality and volumes, a connectivity check and the request for the logo
 * movie. That request travels as a pending MovieConfig, and the navigator then loads "VideoPlayer"
 * to serve it. Settings, quality level, chapters and the pending movie are shared state, so the
 * fixture clears the last two around each test, and stored settings have to be written before
 * startUp(). The last test skips the scene and hands version answers straight to GlobalInit.
 */
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Template.h"
#include "src/app/GlobalInit.h"
#include "src/app/MainThreadTracker.h"
#include "src/app/ServicesInit.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/Navigator.h"
#include "src/net/ConnectivityChecker.h"
#include "src/players/FullscreenPlayer.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "tests/support/SourceDir.h"
#include "tests/support/app/GatedProbes.h"
#include "tests/support/app/NavigationFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Navigation::Navigator;
using Net::ConnectivityChecker;
using Net::ConnectivityStatus;

// The product's start-up scene, with a stand-in "VideoPlayer" scene.
class GlobalInitTest : public NavigationTest {
protected:
    // Chapters and the pending movie are static and outlive a test. A leftover movie would make
    // startUp() return at once, because its wait ends as soon as MovieConfig::Exists() is true.
    GlobalInitTest() {
        InterfacePlayList::ActionList::chapters.clear();
        Video::MovieConfig::Consume();
        writeScene("Startup",
                   engine::readJsonFile(vesk::test::sourceDir() / "content/scenes/Startup.json"));
    }
    // Cleared again on the way out, so that tests with another fixture do not meet the logo
    // request that the start-up left pending.
    ~GlobalInitTest() override {
        InterfacePlayList::ActionList::chapters.clear();
        Video::MovieConfig::Consume();
    }
    // Stored settings as a returning user left them.
    void storeSettings(bool offlineVideos, int quality) {
        // Call this before startUp(), which is what applies the stored values. The services are
        // forgotten and the quality level is reloaded only after the last setter has run.
        auto& settings = Data::SaveDataManager::getInstance();
        settings.setOfflineVideoStorage(offlineVideos);
        settings.setQualityLevel(quality);
        settings.setBackgroundVolume(0.25f);
        settings.setSfxVolume(0.5f);
        settings.setVoiceVolume(0.75f);
        forgetServices();
        engine::QualitySettings::reload();
    }
    // Runs until the start-up has asked for the logo.
    void startUp() {
        // Waits for the pending movie rather than for a fixed number of steps. ASSERT_TRUE can
        // only be used in a function returning void, so this helper cannot hand back a result.
        driver().loadScene("Startup");
        ASSERT_TRUE(driver().runUntil([] { return Video::MovieConfig::Exists(); }, 10));
    }
    // Holds the connectivity probes back until open() is called. No test here opens it, so a check
    // that has started stays in CHECKING for the whole test.
    GatedProbes probes_;
};

TEST_F(GlobalInitTest, TheStartUpBindsTheSettingsChecksTheInternetAndAsksForTheLogo) {
    startUp();
    EXPECT_TRUE(console_.contains("Services initialization result: True"));
    EXPECT_EQ(Data::SettingsFactory::Settings(), &Data::SaveDataManager::getInstance());
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::CHECKING);
    EXPECT_FALSE(Video::FullscreenPlayer::isDebug);
    EXPECT_TRUE(engine::Screen::neverSleep());
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_TRUE(MainThreadTracker::IsMainThread());
    EXPECT_TRUE(console_.contains("Client has right version."));

    const Video::MovieConfig* logo = Video::MovieConfig::Peek();
    EXPECT_EQ(logo->targetMovie, "logo.mp4");
    EXPECT_EQ(logo->targetScene, "Interface");
    EXPECT_EQ(logo->prevScene, "Interface");
    EXPECT_FALSE(logo->skipable);
    EXPECT_FALSE(logo->useLoadingScreen);
    EXPECT_FALSE(logo->showControlUI);
    EXPECT_FALSE(logo->showRestartAndContinue);
    EXPECT_FALSE(logo->useActionListForNavigation);
    EXPECT_EQ(logo->type, Video::MovieType::FORCED_TEMP_FILE);
    EXPECT_TRUE(logo->hideBackButton);

    // Through the navigator, behind the product's loading screen.
    EXPECT_EQ(Navigator::getInstance().sceneToLoad(), "VideoPlayer");
    EXPECT_TRUE(console_.contains("Loading:VideoPlayer"));
    ASSERT_NE(loadingScreen(), nullptr);
    // The connectivity check is still held at this point. That does not stop this load, since only
    // the main menu waits for the check.
    runUntilIdle();
    EXPECT_EQ(activeScene(), "VideoPlayer");
}

// The stored quality level: another than the current one, and the current one.
class StoredQualityTest : public GlobalInitTest, public ::testing::WithParamInterface<int> {};

TEST_P(StoredQualityTest, StoredQualityAndVolumesAreApplied) {
    // A negative parameter means the level in force when the test runs. It is looked up here
    // because the parameter list is fixed before any test body starts.
    const int stored = GetParam() < 0 ? engine::QualitySettings::currentLevel() : GetParam();
    storeSettings(false, stored);
    startUp();
    EXPECT_EQ(engine::QualitySettings::currentLevel(), stored);
    const auto sound = Sound::SoundManager::getInstance();
    // The three volumes differ, so a value applied to the wrong layer would show up.
    EXPECT_FLOAT_EQ(sound->getLayerByName("BACKGROUND")->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(sound->getLayerByName("SFX")->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getLayerByName("VOICE")->Volume(), 0.75f);
    engine::QualitySettings::reload();
}

// 1 is stored as it is, while -1 is replaced by the current level in the test body.
INSTANTIATE_TEST_SUITE_P(Levels, StoredQualityTest, ::testing::Values(1, -1));

TEST_F(GlobalInitTest, WithOfflineVideoStorageNoCheckRunsAndNothingWaitsForOne) {
    // The quality level stays as it is, so that offline storage is the setting under test.
    storeSettings(true, engine::QualitySettings::currentLevel());
    startUp();
    EXPECT_EQ(ConnectivityChecker::Status(), ConnectivityStatus::NOT_CHECKED);
    EXPECT_EQ(probes_.requestCount(), 0u);
    runUntilIdle();
    // The main menu is held while the status is CHECKING, not while it is NOT_CHECKED. It
    // therefore loads here although the probes were never let through.
    Navigator::getInstance().LoadLevel("Interface");
    runUntilIdle();
    EXPECT_EQ(activeScene(), "Interface");
}

TEST_F(GlobalInitTest, EveryVersionAnswerLeadsToTheLogo) {
    struct Case {
        Net::VersionCheckState state;
        const char* line;
    };
    // ERROR and NOT_CHECKED share one log line: a failed or absent answer does not block the
    // start-up either.
    const Case cases[] = {
        {Net::VersionCheckState::OK, "Client has right version."},
        {Net::VersionCheckState::NEWER_ON_SERVER, "Server has newer version!"},
        {Net::VersionCheckState::ERROR, "Version check failed, move on!"},
        {Net::VersionCheckState::NOT_CHECKED, "Version check failed, move on!"},
    };
    forgetNavigator();  // no loading screen: each request loads at once
    for (const Case& c : cases) {
        console_.clear();
        // Drops the request of the round before. Otherwise the Exists() check below would pass
        // even if this answer had asked for nothing.
        Video::MovieConfig::Consume();
        engine::SceneObject& host = engine::SceneObject::create("Init");
        // The host is inactive before GlobalInit is added, and the answer is then delivered by
        // hand instead of coming from a version check.
        host.setActive(false);
        auto& init = host.addComponent<GlobalInit>();
        init.versionCheckDone(c.state);
        EXPECT_TRUE(console_.contains(c.line)) << c.line;
        EXPECT_TRUE(Video::MovieConfig::Exists());
        EXPECT_TRUE(console_.contains("Loading:VideoPlayer"));
        driver().step();
        EXPECT_EQ(activeScene(), "VideoPlayer");
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::test
