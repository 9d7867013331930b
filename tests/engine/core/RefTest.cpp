/*
 * Checks that an engine::Ref follows its target's lifetime: it reads as the target while that
 * lives and turns empty once the target or an owner is destroyed. The tests build small parent and
 * child objects carrying a Recorder, destroy them in different ways and step the driver to let
 * deferred destruction happen.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/core/Recorder.h"

using engine::Ref;
using engine::SceneObject;
using vesk::test::HookLog;
using vesk::test::Recorder;

namespace {

class RefTest : public testing::Test {
protected:
    // Recorder keeps a reference to the log, so the log is declared first and outlives the driver.
    HookLog log;
    engine::HeadlessDriver driver;
    SceneObject& parent = SceneObject::create("Parent");
    SceneObject& child = parent.createChild("Child");
    Recorder& onChild = child.addComponent<Recorder>(log, "C");
};

TEST_F(RefTest, ReadsAsItsTargetWhileItLives) {
    const Ref<Recorder> ref(onChild);
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.get(), &onChild);
    EXPECT_EQ(&*ref, &onChild);
    EXPECT_TRUE(ref == &onChild);
    EXPECT_FALSE(ref == nullptr);
    EXPECT_EQ(Ref<engine::Component>(ref).get(), &onChild);
}

// Every way of destroying the target, or something that owns it, empties the reference.
TEST_F(RefTest, IsEmptyOnceItsTargetOrAnOwnerIsDestroyed) {
    // The two flags separate immediate from deferred destruction, and losing only the component
    // from losing its object as well.
    struct Case {
        const char* name;
        void (*destroy)(SceneObject& parent, SceneObject& child, Recorder& component);
        bool emptyBeforeTheFrameEnds;
        bool objectGoes;
    };
    const Case cases[] = {
        {"component at once", [](auto&, auto&, Recorder& c) { c.destroyImmediate(); }, true, false},
        {"component at end of frame", [](auto&, auto&, Recorder& c) { c.destroy(); }, false, false},
        {"its object at once", [](auto&, SceneObject& o, auto&) { o.destroyImmediate(); }, true,
         true},
        {"its object's parent", [](SceneObject& p, auto&, auto&) { p.destroy(); }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& p = SceneObject::create("P");
        SceneObject& o = p.createChild("O");
        Recorder& component = o.addComponent<Recorder>(log, "R");
        const Ref<Recorder> toComponent(component);
        const Ref<SceneObject> toObject(o);
        const Ref<SceneObject> toParent(p);

        c.destroy(p, o, component);
        EXPECT_EQ(static_cast<bool>(toComponent), !c.emptyBeforeTheFrameEnds);
        driver.step();
        EXPECT_FALSE(toComponent);
        EXPECT_EQ(toComponent.get(), nullptr);
        EXPECT_TRUE(toComponent == nullptr);
        // Going through an empty reference throws instead of dereferencing null.
        EXPECT_THROW(toComponent->sceneObject(), engine::InvalidOperationError);
        EXPECT_EQ(static_cast<bool>(toObject), !c.objectGoes);
        // Clears away the parent in the cases that spared it. The reference is asked because p
        // itself would dangle once its object is gone.
        if (toParent) {
            toParent->destroyImmediate();
        }
    }
}

TEST_F(RefTest, TwoEmptyReferencesAreEqualAndCastsFollowTheType) {
    Ref<Recorder> a(onChild);
    const Ref<Recorder> b;
    EXPECT_FALSE(a == b);
    EXPECT_EQ(engine::refCast<Recorder>(Ref<engine::Component>(onChild)).get(), &onChild);
    // From here a has lost its target while b never had one; the two must still compare equal.
    onChild.destroyImmediate();
    EXPECT_TRUE(a == b);
    a.reset();
    EXPECT_FALSE(a);
}

}  // namespace
