/*
 * Checks that event components can be loaded from a scene file and that physics contacts are
 * passed on to listeners. The first test reads components and their settings back from a loaded
 * scene. The contact test builds a ground and a falling ball in code, records which of the four
 * collider events fire and compares them in order, using the fixture's list that otherwise holds
 * mouse events.
 */
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/input/ArbitraryEvent.h"
#include "src/input/ColliderEventSystem.h"
#include "src/input/SpriteMouseEvent.h"
#include "src/input/SpriteRendererMouseEvent.h"
#include "tests/src/input/PointerFixture.h"

namespace VeskUtils::Events::test {
namespace {

class RelayEventsTest : public PointerFixture {};

TEST_F(RelayEventsTest, SceneFilesNameEveryEventComponent) {
    load("EveryType");
    const auto& scene = driver.runtime().scenes().activeScene();
    const engine::SceneObject& pointer = *scene.find("Pointer");
    EXPECT_TRUE(pointer.getComponent<MouseEventSystem>()->hasDoubleClick);
    EXPECT_TRUE(pointer.getComponent<SpriteMouseEvent>()->hasDoubleClick);
    // The target reference has to resolve to the renderer on the component's own object, not just
    // to any renderer.
    EXPECT_EQ(pointer.getComponent<SpriteRendererMouseEvent>()->actualTarget.get(),
              pointer.getComponent<engine::SpriteRenderer>());
    EXPECT_FALSE(scene.find("Hidden")->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_NE(scene.find("Relays")->getComponent<ColliderEventSystem>(), nullptr);
    EXPECT_NE(scene.find("Relays")->getComponent<ArbitraryEvent>(), nullptr);
}

// The expected names are in firing order, and an event missing from the list must not fire at all.
struct ContactCase {
    const char* name;
    bool groundIsTrigger;
    std::vector<std::string> heard;
};

class ColliderRelayTest : public RelayEventsTest,
                          public testing::WithParamInterface<ContactCase> {};

// A ball dropped onto the ground: a solid ground stops it, a trigger lets it fall through.
TEST_P(ColliderRelayTest, TheGroundsContactsReachItsListenersWithTheBallsCollider) {
    auto& ground = engine::SceneObject::create("Ground");
    auto& groundBox = ground.addComponent<engine::BoxCollider2D>();
    groundBox.setSize({10, 1});
    groundBox.setTrigger(GetParam().groundIsTrigger);
    auto& relay = ground.addComponent<ColliderEventSystem>();
    auto& ball = engine::SceneObject::create("Ball");
    // The ground is centred at height 0 and is 1 high, so its top is at 0.5 and the ball starts
    // clear of it. The first contact therefore happens during the run.
    ball.transform().setPosition({0, 2, 0});
    // Only the ball gets a rigid body, so it falls while the ground stays in place.
    ball.addComponent<engine::Rigidbody2D>();
    auto& ballCircle = ball.addComponent<engine::CircleCollider2D>();

    // Makes one listener per event name. A name is written down only if the relay passes itself
    // and the ball's collider; a call with other arguments leaves the list short and the
    // comparison fails.
    const auto note = [&](const char* what) {
        return [this, target = engine::Ref<ColliderEventSystem>(relay),
                other = engine::Ref<engine::Collider2D>(ballCircle),
                what](ColliderEventSystem& eventTarget, engine::Collider2D& otherCollider) {
            if (&eventTarget == target.get() && &otherCollider == other.get()) {
                heard.emplace_back(what);
            }
        };
    };
    relay.TriggerEntered.add(note("TriggerEntered"));
    relay.TriggerExited.add(note("TriggerExited"));
    relay.ColliderEntered.add(note("ColliderEntered"));
    relay.ColliderExited.add(note("ColliderExited"));

    // Three seconds give the ball time to reach the ground and, if it is a trigger, to leave it on
    // the other side. On solid ground it stays in contact, so no exit is expected.
    driver.runFor(3);
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColliderRelayTest,
                         testing::Values(ContactCase{"Solid", false, {"ColliderEntered"}},
                                         ContactCase{
                                             "Trigger", true, {"TriggerEntered", "TriggerExited"}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace VeskUtils::Events::test
