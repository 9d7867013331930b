/*
 * Checks how components are found by type on one object, down through its children and up through
 * its parents, and how objects are found by path. The fixture builds the same four-object tree
 * afresh for each test. Results are compared by address, so a query has to return the very
 * component the constructor added, not just one of a fitting type.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"

using engine::SceneObject;

namespace {

class Marker : public engine::Component {};
class Special : public Marker {};
class Absent : public engine::Component {};

// Root (Marker) > Active (Special), Sleeping [inactive] > Deep (Marker)
class ComponentQueryTest : public testing::Test {
protected:
    ComponentQueryTest() {
        rootMarker = &root.addComponent<Marker>();
        activeSpecial = &active.addComponent<Special>();
        // Deep is not switched off itself; it is inactive only through this parent, which is
        // enough for a default search to pass over it.
        sleeping.setActive(false);
        deepMarker = &deep.addComponent<Marker>();
    }

    // Must stay ahead of the objects: members are initialised in the order declared, and the
    // objects are created in this driver's active scene.
    engine::HeadlessDriver driver;
    SceneObject& root = SceneObject::create("Root");
    SceneObject& active = root.createChild("Active");
    SceneObject& sleeping = root.createChild("Sleeping");
    SceneObject& deep = sleeping.createChild("Deep");
    Marker* rootMarker;
    Special* activeSpecial;
    Marker* deepMarker;
};

TEST_F(ComponentQueryTest, OnTheObjectBySubtype) {
    EXPECT_EQ(active.getComponent<Marker>(), activeSpecial);
    EXPECT_EQ(active.getComponent<Special>(), activeSpecial);
    EXPECT_EQ(root.getComponent<Special>(), nullptr);
    EXPECT_EQ(root.getComponent<Absent>(), nullptr);
}

TEST_F(ComponentQueryTest, InChildrenSkipsInactiveOnesUnlessAsked) {
    EXPECT_EQ(root.getComponentInChildren<Special>(), activeSpecial);
    EXPECT_EQ(root.getComponentInChildren<Marker>(), rootMarker);  // the object itself first
    EXPECT_EQ(sleeping.getComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(sleeping.getComponentInChildren<Marker>(true), deepMarker);
    EXPECT_THAT(root.getComponentsInChildren<Marker>(),
                testing::ElementsAre(rootMarker, activeSpecial));
    EXPECT_THAT(root.getComponentsInChildren<Marker>(true),
                testing::ElementsAre(rootMarker, activeSpecial, deepMarker));
}

TEST_F(ComponentQueryTest, InParentsLooksAtTheObjectThenUpwards) {
    EXPECT_EQ(deep.getComponentInParent<Marker>(), deepMarker);
    EXPECT_EQ(deep.getComponentInParent<Special>(), nullptr);
    EXPECT_EQ(active.getComponentInParent<Special>(), activeSpecial);
    // Destroyed at once, so the next search finds nothing on Deep, passes the inactive Sleeping
    // and ends at the root.
    deepMarker->destroyImmediate();
    EXPECT_EQ(deep.getComponentInParent<Marker>(), rootMarker);
}

TEST_F(ComponentQueryTest, GetOrAddAddsOnlyWhenMissing) {
    EXPECT_EQ(&root.getOrAddComponent<Marker>(), rootMarker);
    Absent& added = root.getOrAddComponent<Absent>();
    EXPECT_EQ(&root.getOrAddComponent<Absent>(), &added);
    EXPECT_EQ(root.getComponents<engine::Component>().size(), 2u);
}

TEST_F(ComponentQueryTest, ObjectsAreFoundByPath) {
    const engine::Scene& scene = driver.runtime().scenes().activeScene();
    EXPECT_EQ(scene.find("Root/Sleeping/Deep"), &deep);
    EXPECT_EQ(root.find("Sleeping/Deep"), &deep);
    // A path starts at the direct children; deeper descendants are not searched for a bare name.
    EXPECT_EQ(root.find("Deep"), nullptr);
    EXPECT_EQ(scene.find("Nowhere"), nullptr);
    EXPECT_EQ(deep.path(), "Root/Sleeping/Deep");
}

}  // namespace
