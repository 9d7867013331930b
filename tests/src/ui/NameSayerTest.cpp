/*
 * Runs three buttons of a small JSON scene in a headless engine and checks which voice sounds play
 * as the pointer crosses them. The constructor writes and loads the scene, pointTo moves the
 * pointer, the EventTrigger entries call mouseEnter and mouseExit on the NameSayer at the named
 * path, and voices() reads back what plays in the voice layer. The sound manager and the content
 * path are shared by the whole process, so both are set up before the scene loads and put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/SceneFiles.h"
#include "engine/ui/RegisterUiComponents.h"
#include "src/input/MouseEventType.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/SoundManager.h"
#include "src/ui/NameSayer.h"
#include "src/ui/RegisterUiComponents.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace VeskUtils::Interface {
namespace {

using Sound::SoundManager;

// Two chapter buttons side by side whose event triggers call their name sayers, with the
// product's narration of the chapter names; and a third sayer with no narration of its name.
class NameSayerTest : public ::testing::Test {
protected:
    NameSayerTest() : previous(engine::Paths::content()) {
        engine::Paths::setContent(vesk::test::sourceDir() / "content");
        SoundManager::reset();
        engine::registerRenderComponents();
        engine::registerUiComponents();
        UI::registerUiComponents();
        std::filesystem::create_directories(scenes.path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before loadScene reads it.
        std::ofstream(scenes / "Names.json") << R"({"objects": [
          {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" +
                                                    button("cap1", 100) + "," +
                                                    button("cap2", 300) + "," +
                                                    button("nobody", 500) + "]}]}";
        driver.runtime().scenes().setSource(std::make_shared<engine::SceneFiles>(scenes.path()));
        driver.loadScene("Names");
        driver.step();
    }
    ~NameSayerTest() override {
        SoundManager::reset();
        engine::Paths::setContent(previous);
    }

    // Anchors and pivot are all at 0, 0, so x is the left edge: cap1 at 100 covers 100 to 200
    // across and 0 to 100 up, and pointTo(150) meets its middle.
    static std::string button(const std::string& name, int x) {
        // The string stops inside the method's quotes; each use below adds the method name and the
        // closing.
        const std::string call =
            R"({"target": "UI/)" + name + R"(", "component": "NameSayer", "method": ")";
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
             "anchoredPosition": [)" +
               std::to_string(x) + R"(, 0], "sizeDelta": [100, 100]},
            {"type": "Image"}, {"type": "NameSayer"},
            {"type": "EventTrigger", "pointerEnter": [)" +
               call + R"(mouseEnter"}], "pointerExit": [)" + call + R"(mouseExit"}]}]})";
    }
    NameSayer& sayer(const std::string& name) {
        return *driver.runtime()
                    .scenes()
                    .activeScene()
                    .find("UI/" + name)
                    ->getComponent<NameSayer>();
    }
    void pointTo(float x) {
        driver.input().next().move({x, 50});
        driver.step();
        driver.step();
    }
    // The names being said.
    std::vector<std::string> voices() {
        std::vector<std::string> names;
        for (const auto& sound :
             SoundManager::getInstance()->getAudibleSoundsByLayer(SoundManager::VOICE)) {
            // The layer may list sounds that are not playing, so only those still heard count.
            if (sound->isPlaying()) {
                names.push_back(sound->Name());
            }
        }
        return names;
    }

    // Read in the initializer list, before the body replaces the content path, so that the
    // destructor can restore it.
    std::filesystem::path previous;
    vesk::test::TempDir scenes;
    // Declared after the folder, so the driver is destroyed first, while the scene's folder still
    // exists.
    engine::HeadlessDriver driver;
};

using Names = std::vector<std::string>;

TEST_F(NameSayerTest, ThePointerOverAnObjectSaysItsNameUntilItLeaves) {
    pointTo(150);
    EXPECT_EQ(voices(), Names{"cap1"});
    pointTo(350);
    EXPECT_EQ(voices(), Names{"cap2"});
    // The last button ends at 600, so 800 lies over none of them.
    pointTo(800);
    EXPECT_TRUE(voices().empty());
    EXPECT_EQ(sayer("cap2").sound(), nullptr);
}

TEST_F(NameSayerTest, ASecondEnterStopsTheFirstSound) {
    sayer("cap1").mouseEnter({});
    const auto first = sayer("cap1").sound();
    // The second enter comes without an exit between, and through the other entry point; one voice
    // must remain, not two.
    sayer("cap1").HandleMouseEvent({}, Events::MouseEventType::ENTER);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_EQ(voices(), Names{"cap1"});
    sayer("cap1").HandleMouseEvent({}, Events::MouseEventType::EXIT);
    EXPECT_TRUE(voices().empty());
}

TEST_F(NameSayerTest, TheNameIsFoundAgainAfterTheManagerIsMadeAnew) {
    // The sayers already ran a frame in the constructor, so the manager is replaced behind their
    // backs.
    SoundManager::reset();
    SoundManager::getInstance();
    pointTo(150);
    EXPECT_EQ(voices(), Names{"cap1"});
}

TEST_F(NameSayerTest, AnObjectWithoutANarrationOfItsNameSaysNothing) {
    pointTo(550);
    EXPECT_EQ(sayer("nobody").sound(), nullptr);
    EXPECT_TRUE(voices().empty());
}

}  // namespace
}  // namespace VeskUtils::Interface
