/*
 * Checks that an ArbitraryEvent tells its listeners, during dispatchEvent() and without a frame
 * being run, which scene object it belongs to.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "src/input/ArbitraryEvent.h"

namespace VeskUtils::Events {
namespace {

TEST(ArbitraryEventTest, DoneReachesEveryListenerWithTheComponentsObject) {
    engine::HeadlessDriver driver;
    auto& object = engine::SceneObject::create("Door");
    auto& event = object.addComponent<ArbitraryEvent>();
    std::vector<engine::SceneObject*> heard;
    event.Done.add([&](engine::SceneObject& done) { heard.push_back(&done); });
    event.Done.add([&](engine::SceneObject& done) { heard.push_back(&done); });

    event.dispatchEvent();

    // Two entries for two listeners: each was called once and received the object itself, not a
    // copy.
    EXPECT_EQ(heard, (std::vector<engine::SceneObject*>{&object, &object}));
}

}  // namespace
}  // namespace VeskUtils::Events
