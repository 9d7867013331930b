/*
 * Checks engine::instantiate for templates and for live objects. A copy's references into its own
 * tree must lead to the copy's objects, references out of the tree must stay as they were, and
 * awake must run only when the copy is whole. The order of awake calls is read from sceneEvents,
 * which is cleared before the step under test. The last tests make a copy fail and check that no
 * object and no event is left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/scene/Instantiate.h"
#include "tests/engine/scene/SceneFixture.h"

using engine::SceneObject;
using testing::ElementsAre;
using vesk::test::Probe;
using vesk::test::sceneEvents;

namespace {

class InstantiateTest : public vesk::test::SceneTest {
protected:
    // The base constructor has already built the driver, so files can be written and loaded here.
    // Clearing the events afterwards keeps Outside's awake out of the lists the tests expect.
    InstantiateTest() {
        writeTemplate("Turret", R"({"name": "Turret",
            "components": [{"type": "Probe", "speed": 4, "target": "Barrel", "partner": "Barrel"}],
            "children": [{"name": "Barrel", "components": [{"type": "Probe", "label": "barrel"}]},
                         {"name": "Spare", "active": false}]})");
        writeScene("Empty",
                   R"({"objects": [{"name": "Outside", "components": [{"type": "Probe"}]}]})");
        driver().loadScene("Empty");
        sceneEvents().clear();
    }
};

TEST_F(InstantiateTest, ATemplateCopyPointsIntoItself) {
    const engine::Template turret = engine::TemplateLibrary::instance().load("Turret");
    SceneObject& first = engine::instantiate(turret);
    // A second copy under another parent shows that each copy is bound to its own Barrel and not
    // to the first one's.
    SceneObject& second = engine::instantiate(turret, &object("Outside"));

    EXPECT_EQ(first.name(), "Turret(Clone)");
    EXPECT_EQ(second.parent(), &object("Outside"));
    for (SceneObject* copy : {&first, &second}) {
        const Probe& probe = *copy->getComponent<Probe>();
        EXPECT_FLOAT_EQ(probe.speed, 4);
        EXPECT_EQ(probe.target.get(), copy->find("Barrel"));
        // The file gives an object's path for partner too; the reference is bound to the Probe on
        // that object.
        EXPECT_EQ(probe.partner.get(), copy->find("Barrel")->getComponent<Probe>());
        EXPECT_EQ(probe.targetAtAwake, "Barrel");
        EXPECT_FALSE(copy->find("Spare")->activeSelf());
    }
    // The parent wakes before its child. Spare has no component, so it records nothing.
    EXPECT_THAT(sceneEvents(), ElementsAre("Turret(Clone).awake", "Barrel.awake",
                                           "Turret(Clone).awake", "Barrel.awake"));
}

TEST_F(InstantiateTest, ALiveCopyRemapsInnerReferencesAndKeepsOuterOnes) {
    SceneObject& original = SceneObject::create("Original");
    auto& root = original.addComponent<Probe>();
    SceneObject& child = original.createChild("Child");
    auto& inner = child.addComponent<Probe>();
    child.createChild("Sleeping").setActive(false);
    root.speed = 9;
    root.numbers = {4, 5};
    root.target = &child;
    root.partner = &inner;
    inner.target = &object("Outside");  // outside the copied tree
    inner.partner = &root;
    inner.setEnabled(false);
    // Drops whatever building the original recorded, leaving only the copy's events.
    sceneEvents().clear();

    SceneObject& copy = engine::instantiate(original);
    const Probe& copiedRoot = *copy.getComponent<Probe>();
    SceneObject& copiedChild = *copy.find("Child");
    const Probe& copiedInner = *copiedChild.getComponent<Probe>();

    EXPECT_EQ(copy.name(), "Original(Clone)");
    EXPECT_EQ(copiedChild.name(), "Child");
    EXPECT_FLOAT_EQ(copiedRoot.speed, 9);
    EXPECT_THAT(copiedRoot.numbers, ElementsAre(4, 5));
    EXPECT_EQ(copiedRoot.target.get(), &copiedChild);
    EXPECT_EQ(copiedRoot.partner.get(), &copiedInner);
    EXPECT_EQ(copiedInner.target.get(), &object("Outside"));
    EXPECT_EQ(copiedInner.partner.get(), &copiedRoot);
    EXPECT_FALSE(copiedInner.enabled());
    EXPECT_FALSE(copiedChild.find("Sleeping")->activeSelf());
    // Woken once the copy is whole, so awake sees the remapped reference.
    EXPECT_EQ(copiedRoot.targetAtAwake, "Child");
    // Child.awake is there although the copied component is disabled: being disabled does not hold
    // awake back.
    EXPECT_THAT(sceneEvents(), ElementsAre("Original(Clone).awake", "Child.awake"));
}

// Never added to the ComponentRegistry, which is what makes a copy impossible.
class Unregistered : public engine::Component {};

TEST_F(InstantiateTest, AnObjectWithAnUnregisteredComponentIsNotCopied) {
    SceneObject& original = SceneObject::create("Original");
    original.addComponent<Probe>();
    // The component sits on the child, below a root that could be copied by itself, so a half-made
    // copy would be noticed.
    original.createChild("Child").addComponent<Unregistered>();
    const std::size_t roots = scene().rootObjects().size();
    sceneEvents().clear();

    EXPECT_THROW(engine::instantiate(original), engine::NotSupportedError);
    EXPECT_THAT(sceneEvents(), testing::IsEmpty());
    // The roots are counted after a whole frame, so a leftover that joined the scene during it
    // would be counted too.
    driver().step();
    EXPECT_EQ(scene().rootObjects().size(), roots);
}

TEST_F(InstantiateTest, ATemplateThatFailsLeavesNothingBehind) {
    // The structure is valid and only the path Nowhere leads to no object, so the fault lies in
    // binding a reference.
    writeTemplate("Faulty", R"({"name": "Faulty", "components": [{"type": "Probe"}],
        "children": [{"name": "Bad", "components": [{"type": "Probe", "target": "Nowhere"}]}]})");
    const std::size_t roots = scene().rootObjects().size();
    EXPECT_THROW(engine::instantiate(engine::TemplateLibrary::instance().load("Faulty")),
                 engine::FormatError);
    // Here no frame is run first: the scene must be unchanged as soon as the exception arrives.
    EXPECT_EQ(scene().rootObjects().size(), roots);
    EXPECT_THAT(sceneEvents(), testing::IsEmpty());
}

TEST_F(InstantiateTest, AnEmptyTemplateIsRefused) {
    EXPECT_THROW(engine::instantiate(engine::Template{}), engine::ArgumentNullError);
}

}  // namespace
