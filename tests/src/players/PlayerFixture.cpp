/*
 * Builds a private content folder and a headless driver for each test, and offers helpers that
 * step the driver until the player reaches a wanted state. The constructor clears the process-wide
 * services, lays out the files, sets the paths and registers the components before it creates the
 * driver. The destructor undoes this in reverse, driver first. The lookup helpers search the
 * active scene, so what they find changes when the player navigates.
 */
#include "tests/src/players/PlayerFixture.h"

#include <fstream>

#include "engine/net/WebRequestSystem.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/platform/Paths.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/text/RegisterTextComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/video/RegisterVideoComponents.h"
#include "src/app/RegisterAppComponents.h"
#include "src/common/RegisterCommonComponents.h"
#include "src/input/RegisterInputComponents.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "src/players/RegisterPlayerComponents.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils {

namespace Video::test {
namespace {}  // namespace

// Runs before and after each test, so that neither an earlier test in the process nor this one
// leaves state behind.
void forgetServices() {
    Interface::Navigation::NavigatorTestAccess::forget();
    Interface::Events::NavigationEventSystem::reset();
    Data::SaveDataManagerTestAccess::forget();
    Data::SettingsFactoryTestAccess::set(nullptr);
    Interface::InterfacePlayList::ActionList::chapters.clear();
    Interface::InterfacePlayList::ActionList::currentChapterIndex = -1;
    // Drops a configuration that a test created but no player took; the next player would
    // otherwise play it.
    MovieConfig::Consume();
    FullscreenPlayer::isDebug = false;
}

PlayerTest::PlayerTest() {
    forgetServices();
    // Must follow forgetServices, which clears this pointer. It points into the fixture, so the
    // destructor has to clear it again.
    Data::SettingsFactoryTestAccess::set(&settings_);
    for (const char* folder : {"settings", "Resources"}) {
        // These folders are linked, not copied. "scenes" and "StreamingAssets" are real folders
        // instead, because tests write into them and a link would send those writes to the source
        // tree.
        std::filesystem::create_directory_symlink(vesk::test::sourceDir() / "content" / folder,
                                                  content_ / folder);
    }
    std::filesystem::create_directories(content_ / "scenes");
    std::filesystem::create_directories(content_ / "StreamingAssets");
    std::filesystem::copy_file(vesk::test::sourceDir() / "content" / "scenes" / "VideoPlayer.json",
                               content_ / "scenes" / "VideoPlayer.json");
    for (const char* scene : {"Interface", "Interface_Capitol", "Next", "Previous", "cap1game1"}) {
        writeStubScene(scene);
    }
    engine::Paths::setContent(content_.path());
    engine::Paths::setPersistentData(data_ / "data");
    engine::Paths::setDocuments(data_ / "documents");
    engine::Paths::setApplicationData(data_ / "appdata");
    engine::Paths::setTemporaryCache(data_ / "temp");
    engine::registerRenderComponents();
    engine::registerTextComponents();
    engine::registerUiComponents();
    engine::registerVideoComponents();
    engine::registerPhysicsComponents();
    Events::registerInputComponents();
    Common::registerCommonComponents();
    Interface::registerAppComponents();
    registerPlayerComponents();
    // Created last, so the paths and component types are in place before a scene is loaded.
    driver_ = std::make_unique<engine::HeadlessDriver>();
}

PlayerTest::~PlayerTest() {
    // Destroys the scene and its player while the settings and services they use still exist.
    driver_.reset();
    forgetServices();
}

void PlayerTest::package(const std::string& name, const std::string& clip) {
    std::filesystem::copy_file(vesk::test::sourceDir() / "tests" / "data" / "video" / clip,
                               content_ / "StreamingAssets" / name,
                               std::filesystem::copy_options::overwrite_existing);
}

void PlayerTest::writeStubScene(const std::string& name) {
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(content_ / "scenes" / (name + ".json"))
        << R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
              "transform": {"position": [0, 0, -10]}, "components": [{"type": "Camera"}]}]})";
}

void PlayerTest::openPlayer() {
    driver_->loadScene("VideoPlayer");
    // Loading alone does not run the player's start; this first step does.
    driver_->step();
}

RecordingNavigator& PlayerTest::openPlayerRecording() {
    driver_->loadScene("VideoPlayer");
    auto& recording = find("Player")->addComponent<RecordingNavigator>();
    // The navigator has to be swapped between the load and the first step, before the player
    // starts. The component belongs to the "Player" object, so the returned reference lasts only
    // as long as that scene.
    player().SetNavigator(recording);
    driver_->step();
    return recording;
}

bool PlayerTest::runUntilPlaying(int maxFrames) {
    auto& requests = driver_->runtime().system<engine::WebRequestSystem>();
    // Returns at once if the video already plays, and gives up after maxFrames steps.
    for (int i = 0; i < maxFrames && !video().isPlaying(); ++i) {
        // An extraction in flight is waited for rather than stepped past.
        if (requests.inFlight() > 0) {
            // Frames pass much faster than file reading, so stepping on could use up maxFrames
            // before the copy is done.
            requests.waitForCompletion(std::chrono::seconds(5));
        }
        driver_->step();
    }
    return video().isPlaying();
}

bool PlayerTest::runUntilScene(const std::string& name, int maxFrames) {
    return driver_->runUntil([&] { return activeScene() == name; }, maxFrames);
}

std::string PlayerTest::activeScene() const {
    return driver_->runtime().scenes().activeScene().name();
}

engine::SceneObject* PlayerTest::find(const std::string& path) const {
    return driver_->runtime().scenes().activeScene().find(path);
}

bool PlayerTest::shown(const std::string& path) const {
    const engine::SceneObject* object = find(path);
    // An object that does not exist counts as not shown, as does one under an inactive parent.
    return object && object->activeInHierarchy();
}

FullscreenPlayer& PlayerTest::player() const {
    // Usable only while "VideoPlayer" is the active scene, as the stub scenes have no "Player".
    return *find("Player")->getComponent<FullscreenPlayer>();
}

engine::VideoPlayer& PlayerTest::video() const {
    return *find("Player")->getComponent<engine::VideoPlayer>();
}

}  // namespace Video::test
}  // namespace VeskUtils
