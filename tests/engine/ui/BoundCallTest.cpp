/*
 * Checks that method calls written in scene and template JSON are bound to UI events and run on a
 * click. Tests write a scene or template to a temporary folder, load it, click through the UI
 * fixture and compare the calls that the test components noted. The component types must be
 * registered before anything is loaded. The last test binds calls that cannot work and checks the
 * logged error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/Template.h"
#include "engine/ui/RegisterUiComponents.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

// Shared by the whole file, because the components are created by the loader and cannot hand
// results back to a test. Each entry starts with the name of the object that was called, which
// shows which copy reacted. SetUp empties the list.
std::vector<std::string> calls;

// A component whose methods scenes bind to UI events.
class Menu : public Component {
public:
    // Gives the methods the names under which JSON refers to them. One takes no argument and the
    // other takes the object that raised the event.
    static void describe(Fields<Menu>& f) {
        f.method("open", &Menu::open).method("pressedOn", &Menu::pressedOn);
    }
    void open() { calls.push_back(sceneObject().name() + ".open"); }
    void pressedOn(Ref<SceneObject> target) {
        calls.push_back(sceneObject().name() + ".pressedOn(" + target->name() + ")");
    }
};

// A type whose methods come from its base.
class SideMenu final : public Menu {
public:
    // Adds no methods of its own, so calls bound to a SideMenu work only if the inherited ones are
    // found.
    static void describe(Fields<SideMenu>& f) { f.inherit<Menu>(); }
};

// JSON of a 100 by 100 object whose lower left corner is at (x, 0), so with x 0 a click at (50,
// 50) hits it. The given components come after RectTransform and Image, which makes the first of
// them components[2] in error messages.
std::string button(const std::string& name, int x, const std::string& components) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [)" +
           std::to_string(x) + R"(, 0], "sizeDelta": [100, 100]},
        {"type": "Image"}, )" +
           components + "]}";
}

// A scene with a Menu object and a canvas holding one button with the given call. The order
// matters: the canvas is objects[1] and the button its first child, as the error test expects.
std::string sceneWith(const std::string& call) {
    return R"({"objects": [{"name": "Menu", "components": [{"type": "Menu"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" +
           button("Play", 0, R"({"type": "Button", "onClick": [)" + call + "]}") + "]}]}";
}

class BoundCallTest : public UiFixture {
protected:
    vesk::test::TempDir content;

    void SetUp() override {
        calls.clear();
        registerRenderComponents();
        registerUiComponents();
        ComponentRegistry::instance().add<Menu>("Menu");
        ComponentRegistry::instance().add<SideMenu>("SideMenu");
        std::filesystem::create_directories(content / "scenes");
        driver.runtime().scenes().setSource(std::make_shared<SceneFiles>(content / "scenes"));
    }
    void load(const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the scene is read. A later load in the same test overwrites it.
        std::ofstream(content / "scenes" / "Bound.json") << text;
        driver.loadScene("Bound");
    }
};

TEST_F(BoundCallTest, AButtonMakesTheCallsItsSceneBindsInTheirOrder) {
    load(R"({"objects": [{"name": "Menu", "components": [{"type": "Menu"}]},
      {"name": "Side", "components": [{"type": "SideMenu"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" +
         button("Play", 0, R"({"type": "Button", "onClick": [
           {"target": "Side", "component": "SideMenu", "method": "open"},
           {"target": "Menu", "component": "Menu", "method": "open"}]})") +
         "]}]}");
    clickAt({50, 50});
    // The calls follow the order in the list of the button, not the order of the objects in the
    // scene.
    EXPECT_EQ(calls, (std::vector<std::string>{"Side.open", "Menu.open"}));
}

TEST_F(BoundCallTest, AnEventTriggerPassesItsObjectToMethodsThatTakeIt) {
    load(R"({"objects": [{"name": "Menu", "components": [{"type": "Menu"}]},
      {"name": "UI", "components": [{"type": "Canvas"}], "children": [)" +
         button("Auto", 0, R"({"type": "EventTrigger",
           "pointerDown": [{"target": "Menu", "component": "Menu", "method": "pressedOn"}],
           "pointerClick": [{"target": "Menu", "component": "Menu", "method": "open"},
                            {"target": "Menu", "component": "Menu", "method": "pressedOn"}]})") +
         "]}]}");
    clickAt({50, 50});
    // The press comes before the click, so its call is noted first. The argument is Auto, the
    // object with the trigger, and not the target Menu.
    EXPECT_EQ(calls, (std::vector<std::string>{"Menu.pressedOn(Auto)", "Menu.open",
                                               "Menu.pressedOn(Auto)"}));
}

TEST_F(BoundCallTest, EachCopyCallsItsOwnTarget) {
    std::filesystem::create_directories(content / "prefabs");
    std::ofstream(content / "prefabs" / "Panel.json")
        << R"({"name": "Panel", "components": [{"type": "Canvas"}, {"type": "Menu"}], "children": [)" +
               button("Play", 0,
                      R"({"type": "Button", "onClick": [{"target": "", "component": "Menu",
                          "method": "open"}]})") +
               "]}";
    TemplateLibrary::instance().setFolder(content / "prefabs");
    const Template panel = TemplateLibrary::instance().load("Panel");
    SceneObject& first = instantiate(panel);
    SceneObject& second = instantiate(panel);
    first.setName("First");
    second.setName("Second");
    // Both copies cover the same spot, so the first is switched off to let the click reach the
    // second.
    first.setActive(false);
    driver.step();
    clickAt({50, 50});
    EXPECT_EQ(calls, std::vector<std::string>{"Second.open"});
    // A copy of a copy in the scene, too.
    SceneObject& third = instantiate(second);
    third.setName("Third");
    // The source of the copy is switched off, so only Third can take the click. A call still bound
    // to the source would add a second "Second.open".
    second.setActive(false);
    driver.step();
    clickAt({50, 50});
    EXPECT_EQ(calls, (std::vector<std::string>{"Second.open", "Third.open"}));
}

TEST_F(BoundCallTest, ACallWhoseTargetIsGoneDoesNothing) {
    load(sceneWith(R"({"target": "Menu", "component": "Menu", "method": "open"})"));
    // Destroyed after loading, when the call was already bound, so the click meets a target that
    // no longer exists.
    driver.runtime().scenes().activeScene().find("Menu")->destroy();
    driver.step();
    clickAt({50, 50});
    EXPECT_TRUE(calls.empty());
}

TEST_F(BoundCallTest, ACallTheSceneCannotMakeFailsTheLoadNamingIt) {
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {R"({"target": "Menu", "component": "Nope", "method": "open"})",
         "unknown component type 'Nope'"},
        {R"({"target": "Menu", "component": "Menu", "method": "close"})",
         "component type 'Menu' has no method 'close'"},
        {R"({"target": "UI", "component": "Menu", "method": "open"})", "object 'UI' has no Menu"},
        {R"({"target": "Menu", "component": "Menu"})", "expected {"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that errors of earlier cases are not counted again.
        vesk::test::ConsoleCapture console;
        load(sceneWith(c.call));
        const auto errors = console.messages(LogType::Error);
        // A bad call does not throw out of load; it shows up as exactly one error in the console.
        ASSERT_EQ(errors.size(), 1u) << c.call;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        // The message has to lead to the exact call: the canvas, its first child, the Button after
        // RectTransform and Image, and the first entry of its click list.
        EXPECT_NE(errors[0].find("Bound.json: objects[1].children[0].components[2].onClick[0]"),
                  std::string::npos)
            << errors[0];
    }
}

}  // namespace
}  // namespace engine::test
