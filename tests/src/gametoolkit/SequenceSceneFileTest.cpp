/*
 * Loads sequences, number displays and their mouse events from scene files and checks that the
 * references between them are resolved. A scene is loaded, stepped and then looked up by object
 * path, with expectations given as pointers to the very objects in the scene. Copying an object
 * and a scene that cannot be loaded are covered too.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Instantiate.h"
#include "src/gametoolkit/NumberDisplayMouseEvent.h"
#include "src/gametoolkit/ObjectSequenceNumberDisplay.h"
#include "src/gametoolkit/SequenceMouseEvent.h"
#include "tests/src/gametoolkit/SequenceFixture.h"

namespace VeskUtils::Visual::test {
namespace {

class SequenceSceneFileTest : public SequenceFixture {
protected:
    // The base constructor has already registered the UI and toolkit types; render and physics
    // types must join them before a scene that uses them is loaded.
    SequenceSceneFileTest() {
        engine::registerRenderComponents();
        engine::registerPhysicsComponents();
    }

    // Throws on an unknown path, so a wrong name ends the test with that path in the message and
    // not with a null dereference.
    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* found = driver.runtime().scenes().activeScene().find(path);
        if (!found) {
            throw engine::ArgumentError("no object " + path);
        }
        return *found;
    }
};

TEST_F(SequenceSceneFileTest, ASceneSetsTheSequenceTheDisplayAndTheirMouseEvents) {
    driver.loadScene("Sequences");
    driver.step();

    auto& look = *object("Look").getComponent<ObjectSequence>();
    // Look's children are Red, Green and Blue at 0, 1 and 2, so showing index 1 makes Green the
    // current child.
    EXPECT_EQ(shown(look), std::vector<int>{1});
    EXPECT_EQ(look.CurrentChild().get(), &object("Look/Green"));
    EXPECT_EQ(look.GetSavedComponentAt<engine::SpriteRenderer>(2),
              object("Look/Blue").getComponent<engine::SpriteRenderer>());

    auto& score = *object("Score").getComponent<ObjectSequenceNumberDisplay>();
    EXPECT_FALSE(score.AutoHideZero);
    EXPECT_EQ(score.numbers.size(), 2u);
    EXPECT_EQ(shown(*score.numbers[0]), std::vector<int>{1});
    EXPECT_EQ(shown(*score.numbers[1]), std::vector<int>{2});

    auto& lookEvents = *object("Look").getComponent<Events::SequenceMouseEvent>();
    EXPECT_TRUE(lookEvents.hasDoubleClick);
    EXPECT_EQ(lookEvents.actualTarget.get(), &look);
    EXPECT_EQ(object("Score").getComponent<Events::NumberDisplayMouseEvent>()->actualTarget.get(),
              &score);
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(console.entries().empty()) << console.entries().front().message;
}

TEST_F(SequenceSceneFileTest, ACopyKeepsItsOwnChildrenAndSavedComponents) {
    driver.loadScene("Sequences");
    engine::SceneObject& copy = engine::instantiate(object("Look"));
    driver.step();

    auto& sequence = *copy.getComponent<ObjectSequence>();
    EXPECT_EQ(shown(sequence), std::vector<int>{1});
    // Both lookups go through the copy: a reference still pointing at the original's Green or Red
    // would differ and fail here.
    EXPECT_EQ(sequence.CurrentChild().get(), copy.find("Green"));
    EXPECT_EQ(sequence.GetSavedComponentAt<engine::SpriteRenderer>(0),
              copy.find("Red")->getComponent<engine::SpriteRenderer>());
}

// Transforms are no components here, so the default type name cannot collect anything.
TEST_F(SequenceSceneFileTest, SavedComponentsOfATypeThatIsNoComponentFailTheLoad) {
    driver.loadScene("SavedTransforms");
    // The failed load does not throw out of loadScene; it shows as a missing object and as console
    // messages naming the scene and the type.
    EXPECT_EQ(driver.runtime().scenes().activeScene().find("Look"), nullptr);
    EXPECT_TRUE(console.contains("Scene 'SavedTransforms' could not be loaded"));
    EXPECT_TRUE(console.contains("'Transform' (NameOfComponentToSave) is not a component type"));
}

}  // namespace
}  // namespace VeskUtils::Visual::test
