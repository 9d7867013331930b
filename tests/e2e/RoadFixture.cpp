/*
 * Runs the application without a window, frame by frame, for tests that follow a user's path
 * through its scenes. The constructor prepares the data folder, creates the driver and listens for
 * loaded scenes; start() then loads the first scene, and the waits and taps advance the program
 * through step(). Scene loads, finished navigations and loading screen fades go into one timeline
 * in the order they happen, so a test can compare whole sequences. Settings, playlists and screen
 * size outlive a single test, so they are put back around each one.
 */
#include "tests/e2e/RoadFixture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "launcher/RegisterComponentTypes.h"
#include "src/app/AndroidInit.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventProccessor.h"
#include "src/logging/OnlineLogger.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/LoadingScreen.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventSystem.h"
#include "tests/support/SourceDir.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Common::Logging {
class OnlineLoggerTestAccess {
public:
    // The flag is static, so without this reset it would carry over to the next road in the same
    // process.
    static void reset() { OnlineLogger::_internalLoggerInitialized = false; }
};
}  // namespace VeskUtils::Common::Logging

namespace VeskUtils::Interface::test {
namespace {

// The playlists and the pending video outlive scenes; each road starts without them.
void forgetRoad() {
    forgetServices();
    Common::Logging::OnlineLoggerTestAccess::reset();
    InterfacePlayList::ActionList::chapters.clear();
    InterfacePlayList::ActionList::currentChapterIndex = -1;
    Video::MovieConfig::Consume();
}

}  // namespace

std::filesystem::path RoadTest::productContent() {
    return vesk::test::sourceDir() / "content";
}

// The writable places become subfolders of the road's own temporary directory, so settings saved
// by one road cannot reach another. Content is used where it lies.
RoadTest::ForgottenServices::ForgottenServices(const vesk::test::TempDir& data,
                                               const std::filesystem::path& content) {
    engine::Paths::setContent(content);
    engine::Paths::setPersistentData(data / "data");
    engine::Paths::setDocuments(data / "documents");
    engine::Paths::setApplicationData(data / "appdata");
    engine::Paths::setTemporaryCache(data / "temp");
    forgetRoad();
}

RoadTest::ForgottenServices::~ForgottenServices() {
    forgetRoad();
}

RoadTest::RoadTest(std::filesystem::path content) : content_(std::move(content)) {
    std::filesystem::create_directories(data_ / "appdata");
    // The unnamed stream creates an empty file and closes it at the end of the statement, so the
    // file is there before the driver is made.
    std::ofstream(data_ / "appdata" / "VESK_DISABLE_LOGGING");
    vesk::registerComponentTypes();
    driver_ = std::make_unique<engine::HeadlessDriver>();
    // The size is global to the engine; the destructor puts it back, because pictures change it
    // below.
    savedWidth_ = engine::Screen::width();
    savedHeight_ = engine::Screen::height();
    // Without the variable there is no renderer and picture() does nothing. With it the screen
    // gets the renderer's size, so the layout fills the picture.
    if (std::getenv("VESK_SCREENSHOT_DIR")) {
        offscreen_ = std::make_unique<engine::OffscreenRenderer>(1280, 720);
        engine::Screen::setSize(1280, 720);
    }
    driver_->runtime().scenes().sceneLoaded.add([this](engine::Scene& scene) {
        scenes_.push_back(scene.name());
        timeline_.push_back("scene " + scene.name());
        // The hub is the new scene's: listeners of the old one are gone with it.
        Events::NavigationEventSystem::getInstance().NavigationCompleteEvent.add(
            [this](const Events::NavigationEventParams& param) {
                // A completion with an empty target keeps its trailing space, as in "complete
                // MOVIE ", and expected timelines must spell it that way.
                timeline_.push_back(std::string("complete ") + engine::enumName(param.targetType) +
                                    " " + param.navigationTarget);
                EXPECT_EQ(param.type, Events::NavigationEventParams::EventType::COMPLETE);
            });
    });
}

RoadTest::~RoadTest() {
    probes_.open();
    // The driver goes while the other members still live, since its listeners write into scenes_
    // and timeline_.
    driver_.reset();
    engine::Screen::setSize(savedWidth_, savedHeight_);
}

void RoadTest::picture(const std::string& name) {
    if (offscreen_) {
        // Draws the last finished frame without stepping, so a picture does not move the road on.
        offscreen_->render(driver_->runtime().system<engine::RenderSystem>().lastFrame());
        const std::filesystem::path folder = std::getenv("VESK_SCREENSHOT_DIR");
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(offscreen_->saveScreenshot(folder / ("road-" + name + ".png")));
    }
}

// firstRun has to be set before this call. Otherwise the introduction is marked as played, and the
// menu does not navigate away to it.
void RoadTest::start() {
    AndroidInit::DisableAnalytcs();
    const auto launch = engine::readJsonFile(content_ / "settings" / "launch.json");
    driver_->loadScene(launch.at("firstScene").get<std::string>());
    if (!firstRun) {
        // The settings are bound before the logo plays, long before the main menu wakes.
        ASSERT_TRUE(runUntil([] { return Data::SettingsFactory::Settings() != nullptr; }, 100));
        Data::SettingsFactory::Settings()->setPlayedIntro(true);
    }
}

void RoadTest::reachMainMenu() {
    start();
    ASSERT_TRUE(reaches("VideoPlayer"));
    ASSERT_TRUE(reaches("Interface"));
    // The main menu's buttons start.
    step();
}

// Waiting here for pending answers, in real time, keeps the frame in which they arrive from
// depending on the machine's speed.
void RoadTest::step() {
    auto* web = driver_->runtime().findSystem<engine::WebRequestSystem>();
    // An answer that never comes fails the road here, not later through a scene's time limit.
    if (web && web->inFlight() > 0 && !web->waitForCompletion(std::chrono::seconds(10))) {
        ADD_FAILURE() << "A web request had no answer within 10 s in " << activeScene();
    }
    driver_->step();
    watchLoadingScreen();
}

// A condition that already holds costs no frame, and one that comes true on the last allowed step
// still counts. It is evaluated again for the result, so it must be safe to call repeatedly.
bool RoadTest::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
        step();
    }
    return condition();
}

void RoadTest::runFor(double seconds) {
    // Counted in engine time, not by the wall clock, and still bound by the default frame limit of
    // runUntil().
    const double until = engine::Time::time() + seconds;
    runUntil([&] { return engine::Time::time() >= until; });
}

bool RoadTest::reaches(const std::string& scene) {
    return runUntil([&] { return activeScene() == scene; });
}

void RoadTest::tap(const std::string& path) {
    const engine::SceneObject& target = object(path);
    const auto* rect = target.getComponent<engine::RectTransform>();
    const engine::ScriptPoint at = rect ? engine::ScriptPoint(rect->screenRect().center())
                                        : engine::ScriptPoint::world(target.transform().position());
    // One click is queued at the place the object has now; two frames then run, so callers can
    // check the effect at once.
    driver_->input().next().click(at, 1);
    step();
    step();
}

// Throws instead of returning null, so callers can use the result directly. Hidden objects are
// found too, which tests need to check that something is not shown.
engine::SceneObject& RoadTest::object(const std::string& path) const {
    if (engine::SceneObject* found = driver_->runtime().scenes().activeScene().find(path)) {
        return *found;
    }
    throw std::runtime_error("No object " + path + " in " + activeScene());
}

std::string RoadTest::activeScene() const {
    return driver_->runtime().scenes().activeScene().name();
}

engine::SceneObject* RoadTest::loadingScreen() const {
    for (const auto& root : driver_->runtime().scenes().persistentScene().rootObjects()) {
        // A screen being destroyed can still be listed among the roots, so it is passed over.
        if (root->getComponent<LoadingScreen>() && !root->isDestroying()) {
            return root.get();
        }
    }
    return nullptr;
}

float RoadTest::loadingScreenAlpha() const {
    const engine::SceneObject* screen = loadingScreen();
    const engine::SceneObject* background = screen ? screen->find("Background") : nullptr;
    const auto* sprite = background ? background->getComponent<engine::SpriteRenderer>() : nullptr;
    if (!sprite) {
        ADD_FAILURE() << "No loading screen in " << activeScene();
        // Outside the range of an alpha, so it cannot be mistaken for a faded screen.
        return -1;
    }
    return sprite->color().a;
}

bool RoadTest::pointerCapture() {
    return VeskUtils::Events::MouseEventProccessor::Instance().captureEvents();
}

// Each line need only be part of a log entry, and other entries may lie between. The search
// resumes at the entry just matched, so "a" then "b" are both met by the single entry "a b".
bool RoadTest::inOrder(const std::vector<std::string>& lines) const {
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

std::vector<std::string> RoadTest::takeTimeline() {
    // Empties the record as well: a call before an action drops what came earlier, and the next
    // call returns only what followed.
    return std::exchange(timeline_, {});
}

void RoadTest::watchLoadingScreen() {
    engine::SceneObject* screen = loadingScreen();
    if (!screen) {
        return;
    }
    Navigation::ILoadingScreen* current = screen->getComponent<LoadingScreen>();
    // Runs after each frame, so a screen already listened to must be skipped; otherwise one fade
    // would be recorded many times. A replacement screen differs from the remembered one and gets
    // its own listener.
    if (watched_.get() == current) {
        return;
    }
    watched_ = current;
    current->FadeDone().add([this](Navigation::ILoadingScreen&, int state) {
        timeline_.push_back(state == Navigation::ILoadingScreen::FADED_IN ? "faded in"
                                                                          : "faded out");
    });
}

}  // namespace VeskUtils::Interface::test
