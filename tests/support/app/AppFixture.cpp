/*
 * Sets up a headless application run on temporary folders and clears process-wide state around it.
 * The access classes each reset one service's static state, and forgetServices calls them together
 * from both the constructor and the destructor of AppTest. The constructor then links the
 * product's content, registers the component types and creates the driver. The helpers write
 * scenes and resources into the temporary content folder and look objects up in the running
 * scenes.
 */
#include "tests/support/app/AppFixture.h"

#include <fstream>

#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/text/RegisterTextComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "src/app/MainThreadTracker.h"
#include "src/app/RegisterAppComponents.h"
#include "src/common/RegisterCommonComponents.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "src/net/ConnectivityChecker.h"
#include "src/sound/SoundManager.h"
#include "src/ui/RegisterUiComponents.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils {

namespace Common::Logging {
class VESKLoggerTestAccess {
public:
    static void reset() { VESKLogger::slot().reset(); }
};
}  // namespace Common::Logging

namespace Net {
class ConnectivityCheckerTestAccess {
public:
    // Status is static, so without this a test would start with the result of the check before it.
    static void forget() { ConnectivityChecker::status_ = ConnectivityStatus::NOT_CHECKED; }
};
}  // namespace Net

namespace Data {
class SaveDataManagerTestAccess {
public:
    static void forget() { SaveDataManager::instance.reset(); }
};
class SettingsFactoryTestAccess {
public:
    static void forget() { SettingsFactory::_currentSettings = nullptr; }
};
}  // namespace Data

namespace Interface {

class MainThreadTrackerTestAccess {
public:
    // A default thread id stands for no thread, so none counts as the main one until it is
    // recorded again.
    static void forget() { MainThreadTracker::mainThread_ = std::thread::id(); }
};

namespace Navigation {
class NavigatorTestAccess {
public:
    // The hub of a running scene still holds the old navigator as a listener.
    static void forget() {
        // With no runtime there is no hub to leave, and only the instance is dropped.
        // Unsubscribing comes before the reset because it needs the navigator's address.
        if (Navigator::instance && engine::Runtime::currentOrNull()) {
            Events::NavigationEventSystem::getInstance().NavigationStartEvent.remove(
                *Navigator::instance, &Navigator::HandleNavigationEvent);
        }
        Navigator::instance.reset();
    }
};
}  // namespace Navigation

namespace test {
namespace {

std::filesystem::path sourceContent() {
    return vesk::test::sourceDir() / "content";
}

// Makes missing parent folders first, and replaces the whole file if it already exists.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

void forgetNavigator() {
    Navigation::NavigatorTestAccess::forget();
}

void forgetServices() {
    Navigation::NavigatorTestAccess::forget();
    MainThreadTrackerTestAccess::forget();
    Net::ConnectivityCheckerTestAccess::forget();
    // Withdraws a probe list that a test put in place, with the same call GatedProbes makes when
    // it ends.
    Net::ConnectivityChecker::useProbes(std::nullopt);
    Data::SaveDataManagerTestAccess::forget();
    Data::SettingsFactoryTestAccess::forget();
    Sound::SoundManager::reset();
    Common::Logging::VESKLoggerTestAccess::reset();
    // The stored preferences (the save files' fall-back) are read anew from the data folder now
    // in use, not kept from the last one.
    engine::Preferences::reload();
}

AppTest::AppTest() {
    // The folders first: forgetting the services makes a new logger, whose file goes there.
    engine::Paths::setContent(content_.path());
    engine::Paths::setPersistentData(data_ / "data");
    engine::Paths::setDocuments(data_ / "documents");
    engine::Paths::setApplicationData(data_ / "appdata");
    engine::Paths::setTemporaryCache(data_ / "temp");
    forgetServices();
    // These folders are links to the product's, so a file written straight into one would land in
    // the product. Writers go through ownFolder, which swaps the link for a copy.
    for (const char* folder : {"settings", "prefabs", "Resources"}) {
        std::filesystem::create_directory_symlink(sourceContent() / folder, content_ / folder);
    }
    // A real folder, not a link: the scenes here are only those a test writes.
    std::filesystem::create_directories(content_ / "scenes");
    // The online logger stays quiet: no request leaves the machine.
    writeText(data_ / "appdata" / "VESK_DISABLE_LOGGING", "");
    // Scene files name their components by type, so the types are registered before the driver
    // exists and before a test can load a scene.
    engine::registerRenderComponents();
    engine::registerTextComponents();
    engine::registerAudioComponents();
    engine::registerUiComponents();
    Common::registerCommonComponents();
    UI::registerUiComponents();
    registerAppComponents();
    driver_ = std::make_unique<engine::HeadlessDriver>();
}

AppTest::~AppTest() {
    // Ends the run while the services are still in place. Left to the member's own destruction,
    // the driver would go only after this body, when forgetServices had already run.
    driver_.reset();
    forgetServices();
}

void AppTest::writeScene(const std::string& name, const engine::Json& scene) {
    writeText(content_ / "scenes" / (name + ".json"), scene.dump(2));
}

// The objects are taken by value, so putting the camera in front leaves the caller's array as it
// was. The default empty array gives a scene with just the camera.
void AppTest::writeSceneWith(const std::string& name, engine::Json objects) {
    engine::Json camera = {{"name", "Main Camera"},
                           {"tag", "MainCamera"},
                           {"transform", {{"position", {0, 0, -10}}}},
                           {"components", {{{"type", "Camera"}}}}};
    objects.insert(objects.begin(), camera);
    writeScene(name, {{"objects", objects}});
}

// The scene name is fixed, so a second call in the same test replaces the first file.
void AppTest::writeMonitoredScene(float fixedDelay, float timeout) {
    writeSceneWith("Monitored", engine::Json::array({{{"name", "Monitor"},
                                                      {"components",
                                                       {{{"type", "SceneInitMonitor"},
                                                         {"FixedDelay", fixedDelay},
                                                         {"Timeout", timeout}}}}}}));
}

std::filesystem::path AppTest::ownFolder(const std::string& name) {
    // The product's content stays as it is: this content gets a copy of its own.
    const auto folder = content_ / name;
    // True only until the first call for a linked folder. Later calls find the real copy and
    // return it untouched, so files the test has already written there survive. remove deletes the
    // link itself, not the folder it points to.
    if (std::filesystem::is_symlink(folder)) {
        std::filesystem::remove(folder);
        std::filesystem::copy(sourceContent() / name, folder,
                              std::filesystem::copy_options::recursive);
    }
    return folder;
}

void AppTest::writeResource(const std::string& file, const std::string& text) {
    writeText(ownFolder("Resources") / file, text);
}

std::string AppTest::activeScene() const {
    return driver_->runtime().scenes().activeScene().name();
}

// The active scene is searched first, so an object there hides one at the same path in the
// persistent scene.
engine::SceneObject* AppTest::findObject(const std::string& path) const {
    auto& scenes = driver_->runtime().scenes();
    if (auto* found = scenes.activeScene().find(path)) {
        return found;
    }
    return scenes.persistentScene().find(path);
}

}  // namespace test
}  // namespace Interface
}  // namespace VeskUtils
