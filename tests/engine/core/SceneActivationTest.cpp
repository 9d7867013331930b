/*
 * Checks that loading a scene wakes all three of its roots even when one leaves the scene from
 * inside its own awake(). A scene source builds the roots, and their components add their object's
 * name to a shared list as they wake. One step of the runtime follows the load request, and the
 * list then shows who woke and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSource.h"

namespace engine {
namespace {

class FixedClock final : public Clock {
public:
    // Each read moves the time on, giving 0.02, 0.04 and so on, so no two reads are equal.
    double now() override { return t_ += 0.02; }

private:
    double t_ = 0;
};

// Written by both components and cleared by the test before use, since it outlives a single run of
// the test.
std::vector<std::string> woken;

// Moves its object to the scene that survives loads as soon as it wakes.
class Persistent final : public Component {
protected:
    void awake() override {
        woken.push_back(sceneObject().name());
        sceneObject().dontDestroyOnLoad();
    }
};

class Recorder final : public Component {
protected:
    void awake() override { woken.push_back(sceneObject().name()); }
};

// A scene of three roots; the second keeps itself over loads.
class ThreeRoots final : public SceneSource {
public:
    std::shared_ptr<const PreparedScene> prepare(const std::string&) const override {
        return std::make_shared<PreparedScene>();
    }
    void build(const PreparedScene&, Scene& scene) const override {
        scene.createObject("first").addComponent<Recorder>();
        // The object that leaves needs another root after it, because a root skipped on account of
        // the departure would be a later one.
        scene.createObject("kept").addComponent<Persistent>();
        scene.createObject("last").addComponent<Recorder>();
    }
};

TEST(SceneActivationTest, AnObjectLeavingTheSceneAsItWakesDoesNotKeepTheNextAsleep) {
    woken.clear();
    Runtime runtime(std::make_unique<FixedClock>());
    runtime.scenes().setSource(std::make_shared<ThreeRoots>());
    runtime.scenes().loadScene("Three");
    runtime.step();
    EXPECT_EQ(woken, (std::vector<std::string>{"first", "kept", "last"}));
    EXPECT_NE(runtime.scenes().persistentScene().find("kept"), nullptr);
    EXPECT_TRUE(runtime.scenes().activeScene().find("last")->activeInHierarchy());
    runtime.shutdown();
}

}  // namespace
}  // namespace engine
