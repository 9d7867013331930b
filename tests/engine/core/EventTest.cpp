/*
 * Checks the order in which an event calls its listeners, how they are removed, and what happens
 * when a listener, its component or the event itself goes away during a call. Listeners append
 * text to one shared list, which is compared as a whole, so an extra, missing or misplaced call
 * fails the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

using engine::Event;
using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;

// A component listening with a member function.
class Listener : public engine::Component {
public:
    // Only a reference to the list is kept, so the list has to outlive the component.
    Listener(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void heard(int value) { calls_.push_back(name_ + ":" + std::to_string(value)); }
    void other(int value) { calls_.push_back(name_ + " other:" + std::to_string(value)); }

private:
    Calls& calls_;
    std::string name_;
};

class EventTest : public testing::Test {
protected:
    // Declared before the driver and so destroyed after it: the components, which refer to this
    // list, are gone first.
    Calls calls;
    engine::HeadlessDriver driver;
    Event<int> event;
    Listener& a = SceneObject::create("A").addComponent<Listener>(calls, "a");
    Listener& b = SceneObject::create("B").addComponent<Listener>(calls, "b");
};

TEST_F(EventTest, CallsEveryListenerInTheOrderTheyWereAdded) {
    event.add(a, &Listener::heard);
    event.add([this](int v) { calls.push_back("lambda:" + std::to_string(v)); });
    event.add(b, &Listener::heard);
    event(7);
    EXPECT_THAT(calls, ElementsAre("a:7", "lambda:7", "b:7"));
}

TEST_F(EventTest, AnEventWithoutListenersDoesNothing) {
    event(1);
    EXPECT_TRUE(event.empty());
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventTest, RemovesExactlyTheListenerNamed) {
    event.add(a, &Listener::heard);
    event.add(a, &Listener::other);
    event.add(b, &Listener::heard);
    const auto first = event.add([this](int) { calls.push_back("first"); });
    event.add([this](int) { calls.push_back("second"); });

    event.remove(a, &Listener::heard);  // same object, other method stays; same method, other
    event.remove(first);                // object stays; lambdas go by their token
    event(1);
    EXPECT_THAT(calls, ElementsAre("a other:1", "b:1", "second"));
    EXPECT_FALSE(event.contains(a, &Listener::heard));
    EXPECT_TRUE(event.contains(b, &Listener::heard));
}

TEST_F(EventTest, ListenerAddedTwiceIsRemovedOneAtATime) {
    event.add(a, &Listener::heard);
    // Equal listeners are not merged. Two entries exist, each remove takes one away, and so
    // event(2) is heard once.
    event.add(a, &Listener::heard);
    event.remove(a, &Listener::heard);
    event(2);
    EXPECT_THAT(calls, ElementsAre("a:2"));
    event.remove(a, &Listener::heard);
    event.remove(a, &Listener::heard);  // nothing left: no effect
    calls.clear();
    event(3);
    EXPECT_THAT(calls, IsEmpty());
}

// The call in progress reaches the listeners it started with; changes count from the next call.
TEST_F(EventTest, ListenersChangedDuringACallTakeEffectOnTheNextCall) {
    // Declared apart from the add because the lambda refers to it; it is read only when the event
    // is called, by which time the token has been assigned.
    engine::ListenerToken self;
    self = event.add([&](int v) {
        calls.push_back("remover:" + std::to_string(v));
        event.remove(self);
        event.remove(b, &Listener::heard);
        event.add([this](int w) { calls.push_back("late:" + std::to_string(w)); });
    });
    event.add(b, &Listener::heard);
    event(1);
    EXPECT_THAT(calls, ElementsAre("remover:1", "b:1"));
    calls.clear();
    event(2);
    EXPECT_THAT(calls, ElementsAre("late:2"));
}

TEST_F(EventTest, AListenerWhoseComponentIsGoneIsSkipped) {
    // Holds a Ref because this lambda stays registered after b is destroyed: at event(5) the Ref
    // is empty and the check keeps the lambda from touching b. Unlike a listener removed during a
    // call, which is still reached, one whose component is destroyed is skipped in that same call.
    event.add([gone = engine::Ref<Listener>(b)](int) {
        if (gone) {
            gone->destroyImmediate();
        }
    });
    event.add(b, &Listener::heard);
    event.add(a, &Listener::heard);
    event(4);  // b goes during the call: skipped in it already
    EXPECT_THAT(calls, ElementsAre("a:4"));

    a.sceneObject().destroyImmediate();  // gone without removing itself
    calls.clear();
    event(5);
    EXPECT_THAT(calls, IsEmpty());
}

// A listener may destroy whatever owns the event while it is being called.
TEST_F(EventTest, AListenerMayDestroyTheEventsOwner) {
    auto owned = std::make_unique<Event<int>>();
    // Resetting the pointer destroys the event in the middle of its own call. The listener after
    // it must still be reached, so the call in progress cannot depend on the event object staying
    // alive.
    owned->add([&](int) { owned.reset(); });
    owned->add(a, &Listener::heard);
    (*owned)(6);
    EXPECT_EQ(owned, nullptr);
    EXPECT_THAT(calls, ElementsAre("a:6"));
}

TEST_F(EventTest, ClearRemovesEveryone) {
    event.add(a, &Listener::heard);
    event.add([this](int) { calls.push_back("lambda"); });
    event.clear();
    event(1);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(event.count(), 0u);
}

}  // namespace
