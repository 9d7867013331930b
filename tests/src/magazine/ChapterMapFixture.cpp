/*
 * Runs the product's scenes headless for the magazine tests and supplies the helpers that load,
 * click and look things up. Scene files come from the test data folder when it has one of that
 * name, otherwise from the product's content. The playlists, the chosen chapter and the pending
 * movie configuration are static state shared between tests, so they are cleared on the way in and
 * on the way out. A test sets its chapters first, then loads a scene or opens the map, then clicks
 * and reads `started`.
 */
#include "tests/src/magazine/ChapterMapFixture.h"

#include <filesystem>
#include <memory>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/Template.h"
#include "launcher/RegisterComponentTypes.h"
#include "src/magazine/CapButton.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventSystem.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionList;

using vesk::test::sourceDir;

// The test's stand-in scenes first, then the product's.
class StandInScenes final : public engine::SceneSource {
public:
    StandInScenes()
        : standIns_(sourceDir() / "tests/data/magazine/scenes"),
          product_(sourceDir() / "content/scenes"),
          standInFolder_(sourceDir() / "tests/data/magazine/scenes") {}

    std::shared_ptr<const engine::PreparedScene> prepare(const std::string& name) const override {
        return pick(name).prepare(name);
    }
    void build(const engine::PreparedScene& prepared, engine::Scene& scene) const override {
        // Both read the same file format; either builds what the other prepared.
        product_.build(prepared, scene);
    }

private:
    const engine::SceneFiles& pick(const std::string& name) const {
        return std::filesystem::exists(standInFolder_ / (name + ".json")) ? standIns_ : product_;
    }

    engine::SceneFiles standIns_;
    engine::SceneFiles product_;
    std::filesystem::path standInFolder_;
};

engine::ScriptPoint pointAt(const engine::SceneObject& object) {
    return engine::ScriptPoint::world(object.transform().position());
}

}  // namespace

// The content folder has to be set first, since the template folder is derived from it. The scene
// source must be in place before the first loadScene().
ChapterMapTest::ChapterMapTest() {
    engine::Paths::setContent(sourceDir() / "content");
    // The driver was made before the content folder was known; the main menu needs its templates.
    engine::TemplateLibrary::instance().setFolder(engine::Paths::content() / "prefabs");
    vesk::registerComponentTypes();
    driver.runtime().scenes().setSource(std::make_shared<StandInScenes>());
    ActionList::chapters.clear();
    ActionList::currentChapterIndex = -1;
    CapButton::isIntroOffline = false;
    // Takes out and drops any movie configuration an earlier test left pending.
    Video::MovieConfig::Consume();
}

ChapterMapTest::~ChapterMapTest() {
    ActionList::chapters.clear();
    ActionList::currentChapterIndex = -1;
    Video::MovieConfig::Consume();
}

// Replaces the playlists instead of adding to them, so chapter n of the argument ends up at index
// n. The chosen chapter index is left alone.
void ChapterMapTest::setChapters(const std::vector<Actions>& chapters) {
    ActionList::chapters.clear();
    for (const Actions& actions : chapters) {
        ActionList::AddCapitol(actions);
    }
}

void ChapterMapTest::load(const std::string& scene) {
    driver.loadScene(scene);
    // The listener is added once the scene is loaded, so it is attached to the event system in use
    // from then on, and before the first step, so events of the opening frames are caught too.
    Events::NavigationEventSystem::getInstance().NavigationStartEvent.add(
        [this](const Events::NavigationEventParams& p) { started.push_back(p); });
    driver.step(2);
}

CapitolInterface::CapitolInterface& ChapterMapTest::openMap(int index, bool skipNoneVisual) {
    // The map reads the chosen chapter when it starts, so the index is set before the scene loads.
    ActionList::currentChapterIndex = index;
    driver.loadScene("Interface_Capitol");
    auto& map = *object("CapitolInterface").getComponent<CapitolInterface::CapitolInterface>();
    // Set between loading and the first step, so the map already has the value when it picks its
    // first element.
    map.skipNoneVisual = skipNoneVisual;
    Events::NavigationEventSystem::getInstance().NavigationStartEvent.add(
        [this](const Events::NavigationEventParams& p) { started.push_back(p); });
    driver.step(2);
    return map;
}

// Splits the path at its first slash: "Capitol1/game1" looks for the root "Capitol1" and then for
// "game1" below it. A root that has the name but not the child is passed over and the search goes
// on. If nothing fits it throws, so callers never get an empty result.
engine::SceneObject& ChapterMapTest::object(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string root = path.substr(0, slash);
    // The cast is needed because this method is const while the driver is reached through calls
    // that are not; nothing is changed here.
    for (const auto& candidate : const_cast<engine::HeadlessDriver&>(driver)
                                     .runtime()
                                     .scenes()
                                     .activeScene()
                                     .rootObjects()) {
        if (candidate->name() == root) {
            engine::SceneObject* found = slash == std::string::npos
                                             ? candidate.get()
                                             : candidate->find(path.substr(slash + 1));
            if (found) {
                return *found;
            }
        }
    }
    throw std::runtime_error("No object " + path);
}

void ChapterMapTest::click(const std::string& path) {
    driver.input().next().click(pointAt(object(path)));
    driver.step(2);
}

void ChapterMapTest::doubleClick(const std::string& path) {
    // The point is worked out once, so the second tap lands where the first did even if the object
    // moves in between.
    const engine::ScriptPoint at = pointAt(object(path));
    driver.input().next().click(at);
    driver.input().after(7).click(at);
    // Eight steps, one more than the gap of seven, so the second tap is also handled before the
    // call returns.
    driver.step(8);
}

bool ChapterMapTest::reaches(const std::string& scene) {
    return driver.runUntil([&] { return activeScene() == scene; }, 10);
}

std::string ChapterMapTest::activeScene() {
    return driver.runtime().scenes().activeScene().name();
}

std::string ChapterMapTest::selected() const {
    auto& map = *object("CapitolInterface").getComponent<CapitolInterface::CapitolInterface>();
    return map.ActiveELement() ? map.ActiveELement()->sceneObject().name() : "";
}

bool ChapterMapTest::markerShown(const std::string& marker) const {
    return object("Indicator/" + marker).activeSelf();
}

}  // namespace VeskUtils::Interface::test
