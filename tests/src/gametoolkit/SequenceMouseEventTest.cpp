/*
 * Plays one scripted click through the headless driver for each pairing of a mouse event component
 * with the target type it reports. The click starts as a world point over a collider, seen by the
 * main camera, and ends in a listener that records sender and event type. The same test body
 * serves both pairings.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "src/gametoolkit/NumberDisplayMouseEvent.h"
#include "src/gametoolkit/SequenceMouseEvent.h"
#include "tests/src/gametoolkit/SequenceFixture.h"

namespace VeskUtils::Visual::test {
namespace {

using Events::MouseEventType;

// The parameter is a pair: first is the event component under test, second the component type its
// listener receives.
template <class EventAndTarget>
class TypedMouseEventTest : public SequenceFixture {};

using Pairs =
    testing::Types<std::pair<Events::SequenceMouseEvent, ObjectSequence>,
                   std::pair<Events::NumberDisplayMouseEvent, ObjectSequenceNumberDisplay>>;
TYPED_TEST_SUITE(TypedMouseEventTest, Pairs);

TYPED_TEST(TypedMouseEventTest, AClickOnTheSpriteReachesTheListenerWithItsTypedTarget) {
    using MouseEvent = typename TypeParam::first_type;
    using Target = typename TypeParam::second_type;
    auto& camera = engine::SceneObject::create("Main Camera");
    camera.setTag(engine::Camera::kMainCameraTag);
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<engine::Camera>();
    auto& object = engine::SceneObject::create("Piece");
    object.transform().setPosition({1, 1, 0});
    object.addComponent<engine::SpriteRenderer>();
    object.addComponent<engine::BoxCollider2D>().setSize({2, 2});
    auto& target = object.addComponent<Target>();
    auto& events = object.addComponent<MouseEvent>();
    std::vector<std::pair<Target*, MouseEventType>> heard;
    events.MouseEvent.add([&](engine::Ref<Target> from, MouseEventType type) {
        heard.emplace_back(from.get(), type);
    });

    // Input is scripted for the coming frame, so it has to be queued before step(). That single
    // step delivers press, release and click.
    this->driver.input().next().click(engine::ScriptPoint::world({1, 1, 0}));
    this->driver.step();

    using Heard = std::vector<std::pair<Target*, MouseEventType>>;
    // Comparing the whole vector also fixes the order and rules out extra reports; the pointer
    // proves that the sender is the component on the clicked object.
    EXPECT_EQ(heard, (Heard{{&target, MouseEventType::DOWN},
                            {&target, MouseEventType::UP},
                            {&target, MouseEventType::CLICK}}));
}

}  // namespace
}  // namespace VeskUtils::Visual::test
