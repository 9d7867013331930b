/*
 * Drops, slides, removes and reparents colliders in a headless frame loop and checks which enter
 * and exit callbacks each side hears. Recorder components turn the callbacks into text lines in
 * one log per test, so a test runs some frames and then compares the log, or one object's share of
 * it, with the expected lines in order. Many tests start from landing(), which leaves one enter
 * line for each side in the log; those interested only in what follows clear it first. Small
 * listeners that throw, reparent or destroy objects check what a callback may do to the world
 * while contacts are being reported.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/SceneFiles.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"

namespace vesk::test {
namespace {

using engine::Vector2;
using Lines = std::vector<std::string>;

// Writes "<object> <event> <other object>" for every contact its object hears of.
class Recorder final : public engine::Component, public engine::ContactListener {
public:
    // Shared: contacts still end while the test's frame loop shuts down.
    std::shared_ptr<Lines> log;
    // Holds enters and exits of solid contacts in the order heard, so at(0) is the first landing
    // and back() the latest event. Triggers carry no Collision2D and add nothing here.
    std::vector<engine::Collision2D> collisions;
    // Optional hook, run after the line for a trigger or collision enter has been logged. Exits do
    // not call it.
    std::function<void(engine::Collider2D&)> onEnter;

    void onTriggerEnter(engine::Collider2D& other) override { write("triggerEnter", other); }
    void onTriggerExit(engine::Collider2D& other) override { write("triggerExit", other); }
    void onCollisionEnter(const engine::Collision2D& collision) override {
        collisions.push_back(collision);
        write("collisionEnter", *collision.collider);
    }
    void onCollisionExit(const engine::Collision2D& collision) override {
        collisions.push_back(collision);
        write("collisionExit", *collision.collider);
    }

private:
    void write(const char* event, engine::Collider2D& other) {
        // The line is built and stored before the hook runs, because the hook may destroy the
        // other object and its name could not be read afterwards.
        log->push_back(sceneObject().name() + " " + event + " " + other.sceneObject().name());
        if (onEnter && std::string(event).ends_with("Enter")) {
            onEnter(other);
        }
    }
};

// Fails on each collision enter, to show that the exception stays with this one listener.
class Thrower final : public engine::Component, public engine::ContactListener {
public:
    void onCollisionEnter(const engine::Collision2D&) override {
        throw std::runtime_error("listener failed");
    }
};

class ContactTest : public PhysicsTest {
public:
    // Listen on an object by adding a Recorder that writes to this test's log. Recorders on
    // different objects share that log, so it also shows the order between the two sides.
    Recorder& record(engine::SceneObject& object) {
        auto& recorder = object.addComponent<Recorder>();
        recorder.log = log_;
        return recorder;
    }
    // Picks the lines heard by one object, in order. The space after the name keeps "Body" from
    // matching a longer name such as "Body2", and lines where the name is only the other side are
    // left out.
    Lines linesOf(const std::string& name) const {
        Lines found;
        for (const auto& line : log) {
            if (line.starts_with(name + " ")) {
                found.push_back(line);
            }
        }
        return found;
    }

    // A unit box that falls from y = 3 onto a wide ground whose top is at y = 0.5.
    void landing() {
        box("Body", {0, 3}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
        box("Ground", {0, 0}, {10, 1});
        record(find("Body"));
        record(find("Ground"));
        // The box's underside starts at 2.5 and has 2 units to fall, which takes about 0.64 s at
        // 9.81 units per second squared. The rest of the 2 s lets it settle.
        driver.runFor(2);
    }
    engine::Rigidbody2D& body() { return *find("Body").getComponent<engine::Rigidbody2D>(); }

    // The frame loop belongs to the base class and is destroyed after this member, so the
    // recorders hold their own share of the log and can still write to it during shutdown.
    std::shared_ptr<Lines> log_ = std::make_shared<Lines>();
    // Must be declared after log_, since members are initialised in order of declaration and this
    // one binds to what log_ points to.
    Lines& log = *log_;
};

// ---- Triggers

enum class ZoneBody { None, Kinematic, Dynamic };

// One pairing of a moving body with a zone. At least one of the two must be a trigger, or the
// mover would be stopped instead of gliding through.
struct TriggerCase {
    const char* name;
    bool moverIsTrigger;
    bool zoneIsTrigger;
    ZoneBody zoneBody;
};

class TriggerCases : public ContactTest, public ::testing::WithParamInterface<TriggerCase> {};

// A body glides through a zone at 5 units per second; both hear one enter and one exit.
TEST_P(TriggerCases, BeginAndEndReachBothSidesOnce) {
    const TriggerCase& c = GetParam();
    auto& mover = box("Mover", {-3, 0}, {1, 1});
    mover.setTrigger(c.moverIsTrigger);
    auto& moverBody = mover.sceneObject().addComponent<engine::Rigidbody2D>();
    moverBody.setGravityScale(0);
    moverBody.setVelocity({5, 0});
    auto& zone = box("Zone", {0, 0}, {1, 1});
    zone.setTrigger(c.zoneIsTrigger);
    if (c.zoneBody != ZoneBody::None) {
        auto& zoneBody = zone.sceneObject().addComponent<engine::Rigidbody2D>();
        zoneBody.setBodyType(c.zoneBody == ZoneBody::Kinematic ? engine::RigidbodyType2D::Kinematic
                                                               : engine::RigidbodyType2D::Dynamic);
        // Without this a dynamic zone would fall out of the mover's path.
        zoneBody.setGravityScale(0);
    }
    record(mover.sceneObject());
    record(zone.sceneObject());

    // The gap between the facing edges is 2 units, from -2.5 to -0.5, so they meet after 0.4 s. At
    // 0.3 s the mover has covered 1.5 and is still half a unit short.
    driver.runFor(0.3);  // not there yet
    EXPECT_EQ(log, Lines{});
    // The mover's back edge leaves the zone after 4 units, at 0.8 s. By 2 s it has covered 10
    // units and gone from -3 to 7, provided nothing slowed it.
    driver.runFor(1.7);

    EXPECT_EQ(linesOf("Mover"), (Lines{"Mover triggerEnter Zone", "Mover triggerExit Zone"}));
    EXPECT_EQ(linesOf("Zone"), (Lines{"Zone triggerEnter Mover", "Zone triggerExit Mover"}));
    EXPECT_NEAR(mover.transform().position().x, 7, 0.01);  // a trigger pushes nothing
    EXPECT_NEAR(zone.transform().position().x, 0, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerCases,
    ::testing::Values(TriggerCase{"StaticZone", false, true, ZoneBody::None},
                      TriggerCase{"TriggerMover", true, false, ZoneBody::None},
                      TriggerCase{"BothTriggers", true, true, ZoneBody::None},
                      TriggerCase{"KinematicZone", false, true, ZoneBody::Kinematic},
                      TriggerCase{"DynamicZone", false, true, ZoneBody::Dynamic}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Collisions

TEST_F(ContactTest, ALandingReachesBothSidesOnceWithTheContact) {
    landing();
    EXPECT_EQ(linesOf("Body"), Lines{"Body collisionEnter Ground"});
    EXPECT_EQ(linesOf("Ground"), Lines{"Ground collisionEnter Body"});

    const auto& bodySide = find("Body").getComponent<Recorder>()->collisions.at(0);
    EXPECT_EQ(bodySide.collider.get(), find("Ground").getComponent<engine::Collider2D>());
    EXPECT_EQ(bodySide.ownCollider.get(), find("Body").getComponent<engine::Collider2D>());
    // The normal points from the other collider towards the listener's own: up for the body on the
    // ground, and down in the ground's copy of the same contact.
    EXPECT_NEAR(bodySide.normal.x, 0, 1e-3);
    EXPECT_NEAR(bodySide.normal.y, 1, 1e-3);
    // A box lying flat touches with its two lower corners, near (-0.5, 0.5) and (0.5, 0.5). The
    // count is asserted, so a wrong number ends the test here.
    ASSERT_EQ(bodySide.points.size(), 2u);
    for (const Vector2& p : bodySide.points) {
        EXPECT_NEAR(p.y, 0.5, 0.03);
        EXPECT_NEAR(std::abs(p.x), 0.5, 0.03);
    }
    const auto& groundSide = find("Ground").getComponent<Recorder>()->collisions.at(0);
    EXPECT_NEAR(groundSide.normal.y, -1, 1e-3);
    EXPECT_EQ(groundSide.collider.get(), find("Body").getComponent<engine::Collider2D>());
}

TEST_F(ContactTest, LeavingAndLandingAgainIsANewContact) {
    landing();
    body().setVelocity({0, 6});
    // After 0.3 s at an initial 6 units per second the body is about 1.36 above its resting place
    // and still rising, so the exit is in the log but no second landing.
    driver.runFor(0.3);
    EXPECT_EQ(linesOf("Body"), (Lines{"Body collisionEnter Ground", "Body collisionExit Ground"}));
    EXPECT_EQ(linesOf("Ground"),
              (Lines{"Ground collisionEnter Body", "Ground collisionExit Body"}));
    const auto& exit = find("Body").getComponent<Recorder>()->collisions.back();
    // An exit still names the other collider, but there is no touching point left to report.
    EXPECT_TRUE(exit.points.empty());
    // The whole jump lasts about 1.2 s, so the second landing falls within these 2 s and adds a
    // third line.
    driver.runFor(2);
    EXPECT_EQ(linesOf("Body").size(), 3u);
    EXPECT_EQ(linesOf("Ground").back(), "Ground collisionEnter Body");
}

TEST_F(ContactTest, ResizingOrMovingATouchingColliderReportsNothing) {
    landing();
    find("Ground").getComponent<engine::BoxCollider2D>()->setSize({12, 1});
    // The ground now spans x from -5.5 to 6.5 and still lies under the body at x = 0. The touch is
    // never broken, so the log must hold just the two enters of the landing.
    find("Ground").transform().setPosition({0.5f, 0, 0});
    driver.runFor(1);
    EXPECT_EQ(log, (Lines{"Body collisionEnter Ground", "Ground collisionEnter Body"}));
}

// One way to end a resting contact. bodyHearsExit is false where the body's object is destroyed,
// because its listener goes with it; the ground stays and must hear one exit in each case.
struct RemovalCase {
    const char* name;
    std::function<void(ContactTest&)> remove;
    bool bodyHearsExit;
};

class RemovalCases : public ContactTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalCases, EndTheContactOnceForTheSidesThatRemain) {
    landing();
    // Drops the two enters of the landing, so the lines compared below come from the removal
    // alone.
    log.clear();
    GetParam().remove(*this);
    driver.runFor(1);
    EXPECT_EQ(linesOf("Ground"), Lines{"Ground collisionExit Body"});
    EXPECT_EQ(linesOf("Body"),
              GetParam().bodyHearsExit ? Lines{"Body collisionExit Ground"} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(
    Removals, RemovalCases,
    ::testing::Values(RemovalCase{"DisabledCollider",
                                  [](ContactTest& t) {
                                      t.find("Body").getComponent<engine::Collider2D>()->setEnabled(
                                          false);
                                  },
                                  true},
                      RemovalCase{"InactiveObject",
                                  [](ContactTest& t) { t.find("Body").setActive(false); }, true},
                      RemovalCase{"DestroyedAtEndOfFrame",
                                  [](ContactTest& t) { t.find("Body").destroy(); }, false},
                      RemovalCase{"DestroyedAtOnce",
                                  [](ContactTest& t) { t.find("Body").destroyImmediate(); }, false},
                      RemovalCase{
                          "CollisionLifted",  // both colliders static: Box2D pairs them no more
                          [](ContactTest& t) { t.body().setEnabled(false); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, AContactTurnedIntoATriggerBeginsAsATrigger) {
    landing();
    log.clear();
    find("Body").getComponent<engine::Collider2D>()->setTrigger(true);
    // Once it is a trigger the ground no longer holds the body up. Without gravity and speed it
    // stays where it touches, and the change of kind is the sole cause of the two events.
    body().setGravityScale(0);
    body().setVelocity({0, 0});
    driver.runFor(0.1);
    EXPECT_EQ(linesOf("Body"), (Lines{"Body collisionExit Ground", "Body triggerEnter Ground"}));
}

// Like the platform run's moving platforms: whatever lands on it rides along as its child until
// it leaves.
class Platform final : public engine::Component, public engine::ContactListener {
public:
    // Moves one unit per second through the transform, without a rigid body of its own.
    void update() override { transform().translate({engine::Time::deltaTime(), 0, 0}); }
    void onCollisionEnter(const engine::Collision2D& collision) override {
        collision.collider->sceneObject().setParent(&sceneObject());
    }
    void onCollisionExit(const engine::Collision2D& collision) override {
        // An exit without a collider leaves nothing to detach.
        if (collision.collider) {
            collision.collider->sceneObject().setParent(nullptr);
        }
    }
};

TEST_F(ContactTest, ABodyParentedToAMovingPlatformRidesItWithoutLosingTheContact) {
    box("Platform", {0, 0}, {4, 0.5f}).sceneObject().addComponent<Platform>();
    box("Car", {0, 2}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
    record(find("Car"));
    driver.runFor(1);  // landed, riding
    // The path itself checks the reparenting: the car is found under the platform only if the
    // enter callback made it a child.
    engine::SceneObject& car = find("Platform/Car");
    const engine::Vector3 onPlatform = car.transform().localPosition();
    driver.runFor(2);
    // Three seconds at one unit per second. The car's local position must meanwhile stay as it
    // was, and its height is the platform's half height of 0.25 plus its own 0.5.
    EXPECT_NEAR(find("Platform").transform().position().x, 3, 0.02);
    EXPECT_NEAR(car.transform().localPosition().x, onPlatform.x, 0.01);
    EXPECT_NEAR(car.transform().localPosition().y, onPlatform.y, 0.01);
    EXPECT_NEAR(car.transform().position().y, 0.75, 0.03);
    // Being reparented and carried along must not break the contact, which would show as further
    // exit and enter lines.
    EXPECT_EQ(log, Lines{"Car collisionEnter Platform"});

    car.getComponent<engine::Rigidbody2D>()->setVelocity({0, 8});
    driver.runFor(0.3);
    EXPECT_EQ(log.back(), "Car collisionExit Platform");
    EXPECT_EQ(car.parent(), nullptr);
}

TEST_F(ContactTest, ASceneLoadEndsTheContactsOfTheObjectsItReplaces) {
    TempDir scenes;
    // The stream is a temporary that closes at the end of this statement, so the file is fully
    // written before the scene is loaded.
    std::ofstream(scenes / "Empty.json") << R"({"objects": []})";
    driver.runtime().scenes().setSource(std::make_shared<engine::SceneFiles>(scenes.path()));
    landing();
    engine::SceneObject& body = find("Body");
    // The body outlives the load and so does its recorder. The ground's recorder goes with the old
    // scene, which is why the log ends up with one line.
    body.dontDestroyOnLoad();
    log.clear();
    driver.loadScene("Empty");
    driver.runFor(1);
    EXPECT_EQ(log, Lines{"Body collisionExit Ground"});
    EXPECT_LT(body.transform().position().y, 0);  // the ground went with its scene
}

// ---- Listeners

TEST_F(ContactTest, AListenerMayChangeTheWorldInsideTheCallback) {
    box("Body", {0, 3}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
    box("Ground", {0, 0}, {10, 1});
    // Destroys the ground while its contact is being reported and adds a new collider in the same
    // callback. The body must still hear the matching exit, and the new box at x = 20 is too far
    // away to touch anything.
    record(find("Body")).onEnter = [this](engine::Collider2D& other) {
        other.sceneObject().destroyImmediate();
        box("Spawned", {20, 0}, {1, 1});
    };
    driver.runFor(2);
    EXPECT_EQ(linesOf("Body"), (Lines{"Body collisionEnter Ground", "Body collisionExit Ground"}));
    EXPECT_EQ(namesAt({20, 0}), Lines{"Spawned"});
    EXPECT_LT(find("Body").transform().position().y, -5);  // nothing to stand on any more
}

TEST_F(ContactTest, TheRigidBodysObjectHearsTheContactsOfItsChildColliders) {
    engine::SceneObject& car = object("Car", {0, 3});
    car.addComponent<engine::Rigidbody2D>();
    // The car has no collider of its own. Its wheel hangs 0.5 below it and comes to rest at y = 1,
    // which leaves the car at 1.5.
    circle("Wheel", {0, 2.5f}, 0.5f, &car);
    box("Ground", {0, 0}, {10, 1});
    record(car);
    record(find("Ground"));
    driver.runFor(2);
    EXPECT_EQ(linesOf("Car"), Lines{"Car collisionEnter Ground"});
    // The two sides differ on purpose: the car hears for its child, while the ground is told the
    // collider that touched it, which is the wheel.
    EXPECT_EQ(linesOf("Ground"), Lines{"Ground collisionEnter Wheel"});
    EXPECT_NEAR(car.transform().position().y, 1.5, 0.03);
}

TEST_F(ContactTest, DisabledListenersHearToo) {
    box("Body", {0, 3}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
    box("Ground", {0, 0}, {10, 1});
    // Only the body has a recorder here, so the single line shows that switching a listener off
    // does not silence its contacts.
    record(find("Body")).setEnabled(false);
    driver.runFor(2);
    EXPECT_EQ(log, Lines{"Body collisionEnter Ground"});
}

TEST_F(ContactTest, AFailingListenerIsReportedAndTheOthersStillHear) {
    ConsoleCapture console;
    box("Body", {0, 3}, {1, 1}).sceneObject().addComponent<engine::Rigidbody2D>();
    box("Ground", {0, 0}, {10, 1});
    // Added before the recorder on the same object, so the log covers a second listener on the
    // body as well as the one on the ground.
    find("Body").addComponent<Thrower>();
    record(find("Body"));
    record(find("Ground"));
    driver.runFor(2);
    EXPECT_TRUE(console.contains("listener failed"));
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace vesk::test
