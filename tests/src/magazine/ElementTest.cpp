/*
 * Covers the two ways a map element gets its type, number and collider. In one, a resolver on the
 * parent assigns them to its numbered children; in the other, an element works them out from its
 * own name during its first frame. Both tests build plain objects in code and read the components
 * back.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "src/magazine/CapButtonResolver.h"
#include "src/magazine/Element.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface::CapitolInterface {
namespace {

class ElementTest : public ::testing::Test {
protected:
    engine::HeadlessDriver driver_;
    vesk::test::ConsoleCapture console_;
};

TEST_F(ElementTest, ResolverNumbersChildrenInOrderAsLessonThenGame) {
    engine::SceneObject& chapter = engine::SceneObject::create("capitol");
    // Kept inactive while it is put together, so the resolver runs at setActive(true), with its
    // children in place. They are created out of order on purpose.
    chapter.setActive(false);
    for (const char* name : {"3", "1", "title", "4", "2"}) {
        chapter.createChild(name);
    }
    chapter.addComponent<CapButtonResolver>();
    chapter.setActive(true);
    struct Expected {
        const char* name;
        CapElementType type;
        int id;
    };
    // Odd names are lessons and even ones games, numbered in pairs: "3" is lesson 2 and "4" is
    // game 2.
    for (const Expected e :
         {Expected{"1", CapElementType::LESSON, 1}, Expected{"2", CapElementType::GAME, 1},
          Expected{"3", CapElementType::LESSON, 2}, Expected{"4", CapElementType::GAME, 2}}) {
        const auto* element = chapter.find(e.name)->getComponent<Element>();
        ASSERT_NE(element, nullptr) << e.name;
        EXPECT_EQ(element->type, e.type) << e.name;
        EXPECT_EQ(element->ElementID, e.id) << e.name;
        // Lessons get a box collider; games must not have one.
        const bool box = chapter.find(e.name)->getComponent<engine::BoxCollider2D>() != nullptr;
        EXPECT_EQ(box, e.type == CapElementType::LESSON) << e.name;
    }
    EXPECT_EQ(chapter.find("title")->getComponent<Element>(), nullptr);
    // The elements were already resolved before this step. The frame is needed for the resolver to
    // be gone from its object.
    driver_.step();
    EXPECT_EQ(chapter.getComponent<CapButtonResolver>(), nullptr);
    EXPECT_TRUE(console_.contains("1,2,3,4"));
}

TEST_F(ElementTest, ElementResolvesItselfFromItsNameOnItsFirstFrame) {
    struct Case {
        const char* name;
        CapElementType type;
        int id;
        bool circle;
    };
    // The keyword may stand inside the name and in capitals, as in "bigPART2". "Game_x" has no
    // number, so its type is found but its number stays 0.
    const Case cases[] = {
        {"Lesson3", CapElementType::LESSON, 3, false},
        {"bigPART2", CapElementType::LESSON, 2, false},
        {"joc5", CapElementType::GAME, 5, true},
        {"Game_x", CapElementType::GAME, 0, true},
    };
    for (const Case& c : cases) {
        engine::SceneObject& object = engine::SceneObject::create(c.name);
        auto& element = object.addComponent<Element>();
        element.tryToResolve = true;
        // No collider yet: setting the flag does nothing by itself, and the work waits for the
        // step below, which also clears the flag.
        EXPECT_EQ(object.getComponent<engine::Collider2D>(), nullptr);
        driver_.step();
        EXPECT_EQ(element.type, c.type) << c.name;
        EXPECT_EQ(element.ElementID, c.id) << c.name;
        EXPECT_EQ(object.getComponent<engine::CircleCollider2D>() != nullptr, c.circle) << c.name;
        EXPECT_FALSE(element.tryToResolve);
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::CapitolInterface
