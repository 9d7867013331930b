#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Finite.h"
#include "engine/physics/Placement2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4f;
constexpr float kLongestRay = 1e5f;
// Placements read back from transforms differ by rounding; only a real change rebuilds a fixture
// (a rebuild is cheap, but it must not happen every step).
constexpr float kPlacementTolerance = 1e-4f;

// Box2D welds polygon corners closer than its slop and would then put a unit box in place of
// the outline; such slivers, and empty circles, get no fixture and so touch nothing.
b2Fixture* makeFixture(b2Body& body, const PlacedShape& shape, bool trigger, Collider2D& owner) {
    if (!(shape.smallestExtent() > b2_linearSlop)) {
        return nullptr;
    }
    b2FixtureDef def;
    def.density = 1;
    def.friction = kFriction;
    def.isSensor = trigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&owner);
    if (shape.kind == ColliderGeometry::Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = toB2(shape.center);
        circle.m_radius = shape.radius;
        def.shape = &circle;
        return body.CreateFixture(&def);
    }
    std::array<b2Vec2, 4> corners;
    std::transform(shape.corners.begin(), shape.corners.end(), corners.begin(),
                   [](Vector2 p) { return toB2(p); });
    b2PolygonShape polygon;
    polygon.Set(corners.data(), static_cast<int>(corners.size()));
    def.shape = &polygon;
    return body.CreateFixture(&def);
}

// The angle equal to `angle` up to whole turns that lies nearest to `near`, so that a body moved
// by its transform keeps counting its turns.
float nearestTurn(float angle, float near) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    return angle + kTurn * std::round((near - angle) / kTurn);
}

// Where a ray meets a circle, worked out again in double precision: Box2D's float arithmetic
// loses the radius against the square of a far origin's distance.
RaycastHit2D circleHit(Collider2D& collider, const b2Fixture& fixture, Vector2 origin,
                       Vector2 unit) {
    const auto& circle = static_cast<const b2CircleShape&>(*fixture.GetShape());
    const b2Vec2 center = fixture.GetBody()->GetWorldPoint(circle.m_p);
    const double mx = double(origin.x) - center.x;
    const double my = double(origin.y) - center.y;
    const double along = mx * unit.x + my * unit.y;
    const double radius = circle.m_radius;
    const double discriminant =
        std::max(0.0, along * along - (mx * mx + my * my - radius * radius));
    const double t = -along - std::sqrt(discriminant);
    const Vector2 point{float(origin.x + t * unit.x), float(origin.y + t * unit.y)};
    const Vector2 normal{float((mx + t * unit.x) / radius), float((my + t * unit.y) / radius)};
    return {&collider, point, normal, float(t)};
}

// Collects every fixture a ray meets, not only the nearest.
class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(Vector2 origin, Vector2 unit, float length,
                 const std::set<const Collider2D*>& skip)
        : origin_(origin), unit_(unit), length_(length), skip_(skip) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* collider = colliderOf(fixture);
        if (skip_.contains(collider)) {
            return 1;
        }
        if (fixture->GetType() == b2Shape::e_circle) {
            hits.push_back(circleHit(*collider, *fixture, origin_, unit_));
        } else {
            hits.push_back({collider, fromB2(point), fromB2(normal), fraction * length_});
        }
        return 1;  // go on to the end of the ray
    }

    std::vector<RaycastHit2D> hits;

private:
    Vector2 origin_;
    Vector2 unit_;
    float length_;
    const std::set<const Collider2D*>& skip_;
};

class PointCollector final : public b2QueryCallback {
public:
    explicit PointCollector(b2Vec2 point) : point_(point) {}

    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->TestPoint(point_)) {
            found.push_back(colliderOf(fixture));
        }
        return true;
    }

    std::vector<Collider2D*> found;

private:
    b2Vec2 point_;
};

}  // namespace

struct PhysicsWorld::ColliderSlot {
    Collider2D* owner;          // the slot lives exactly while its collider is enabled
    b2Body* body = nullptr;     // carries the fixture: the rigid body's, or ownBody
    b2Body* ownBody = nullptr;  // a static body of its own while it rides on no rigid body
    b2Fixture* fixture = nullptr;
    Affine2 world;                // the object's world placement when last looked at
    std::uintptr_t ancestry = 0;  // and its chain of parents then
    Affine2 placement;            // object space to body space when the fixture was made
    Pose2D pose;                  // ownBody's pose as last taken from the transform
};

struct PhysicsWorld::BodySlot {
    Rigidbody2D* owner;
    Affine2 transformWorld;  // the transform's world placement when last looked at
    Pose2D transformPose;    // the transform's pose when transform and body last agreed
    Pose2D bodyPose;         // the Box2D body's pose then
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, kGravity))),
      contacts_(std::make_unique<ContactTracker>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (const auto& [id, slot] : bodies_) {
        moved_.unwatch(slot->owner->transform());
    }
    for (const auto& [id, slot] : colliders_) {
        moved_.unwatch(slot->owner->transform());
    }
}

PhysicsWorld& PhysicsWorld::current() {
    return Runtime::current().system<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::find() {
    Runtime* runtime = Runtime::currentOrNull();
    return runtime ? runtime->findSystem<PhysicsWorld>() : nullptr;
}

Vector2 PhysicsWorld::gravity() const {
    return fromB2(world_->GetGravity());
}

void PhysicsWorld::setGravity(Vector2 gravity) {
    world_->SetGravity(toB2(gravity));
}

void PhysicsWorld::fixedStep() {
    syncTransforms();
    world_->Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    moveTransforms();
    contacts_->update(*world_);
}

// ---- Queries

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vector2 origin, Vector2 direction,
                                                   float distance) {
    if (!(distance >= 0)) {
        throw ArgumentOutOfRangeError("distance", "A ray's distance must not be negative.");
    }
    if (!isFinite(origin)) {
        throw ArgumentOutOfRangeError("origin", "A ray must start at a finite point.");
    }
    const Vector2 unit = direction.normalized();
    std::vector<RaycastHit2D> hits;
    std::set<const Collider2D*> containing;
    for (const Ref<Collider2D>& collider : overlapPointAll(origin)) {
        hits.push_back({collider, origin, -unit, 0});
        containing.insert(collider.get());
    }
    // Box2D casts segments: an unlimited ray is a very long one. Box2D finds hits as fractions of
    // the segment, so their precision is relative to the distance found, not to this length.
    const float length = std::min(distance, kLongestRay);
    if (unit == Vector2{} || !(length * length > 0)) {
        return hits;  // Box2D refuses a segment without length
    }
    RayCollector collector(origin, unit, length, containing);
    world_->RayCast(&collector, toB2(origin), toB2(origin + unit * length));
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) {
                         return a.distance != b.distance
                                    ? a.distance < b.distance
                                    : a.collider->physicsId() < b.collider->physicsId();
                     });
    hits.insert(hits.end(), collector.hits.begin(), collector.hits.end());
    return hits;
}

std::vector<Ref<Collider2D>> PhysicsWorld::overlapPointAll(Vector2 point) {
    syncTransforms();
    PointCollector collector(toB2(point));
    b2AABB box;
    box.lowerBound = box.upperBound = toB2(point);
    world_->QueryAABB(&collector, box);
    std::sort(
        collector.found.begin(), collector.found.end(),
        [](const Collider2D* a, const Collider2D* b) { return a->physicsId() < b->physicsId(); });
    return {collector.found.begin(), collector.found.end()};
}

// ---- Keeping Box2D where the transforms are

void PhysicsWorld::syncTransforms() {
    std::vector<BodySlot*> bodies;
    std::vector<ColliderSlot*> colliders;
    for (Transform* t : moved_.take()) {
        for (const auto& component : t->sceneObject().components()) {
            if (auto* body = dynamic_cast<Rigidbody2D*>(component.get())) {
                if (const auto it = bodies_.find(body->physicsId_); it != bodies_.end()) {
                    bodies.push_back(it->second.get());
                }
            } else if (auto* collider = dynamic_cast<Collider2D*>(component.get())) {
                if (ColliderSlot* slot = slotOf(*collider)) {
                    colliders.push_back(slot);
                }
            }
        }
    }
    // In the order they were enabled, bodies before the colliders that may ride on them.
    const auto byId = [](const auto* a, const auto* b) {
        return a->owner->physicsId_ < b->owner->physicsId_;
    };
    std::sort(bodies.begin(), bodies.end(), byId);
    std::sort(colliders.begin(), colliders.end(), byId);
    for (BodySlot* slot : bodies) {
        syncBody(*slot);
    }
    for (ColliderSlot* slot : colliders) {
        syncCollider(*slot);
    }
}

void PhysicsWorld::syncBody(BodySlot& slot) {
    const Transform& t = slot.owner->transform();
    const Affine2 world = Affine2::fromMatrix(t.localToWorldMatrix());
    if (world == slot.transformWorld) {
        return;
    }
    slot.transformWorld = world;
    const Pose2D pose = poseOf(t);
    if (pose == slot.transformPose) {
        return;  // scaled only
    }
    b2Body& body = *slot.owner->body_;
    const float angle = nearestTurn(pose.angle, body.GetAngle());
    teleport(body, pose.position, angle);
    slot.transformPose = pose;
    slot.bodyPose = {pose.position, angle};
}

// Most colliders have not moved: their world placement and ancestry are compared first, and only
// the moved ones are looked at closely.
void PhysicsWorld::syncCollider(ColliderSlot& slot) {
    Collider2D& collider = *slot.owner;
    const Affine2 world = Affine2::fromMatrix(collider.transform().localToWorldMatrix());
    const std::uintptr_t ancestry = ancestryOf(collider.sceneObject());
    if (world == slot.world && ancestry == slot.ancestry) {
        return;
    }
    if (ancestry != slot.ancestry && bodyCarrying(collider) != collider.attached_.get()) {
        rebuild(slot);
        return;
    }
    slot.world = world;
    slot.ancestry = ancestry;
    Rigidbody2D* rider = collider.attached_.get();
    const Pose2D base = poseOf(rider ? rider->transform() : collider.transform());
    const Affine2 placement = Affine2::rigid(base).inverse() * world;
    if (!placement.nearlyEquals(slot.placement, kPlacementTolerance)) {
        rebuild(slot);
        return;
    }
    if (!rider) {
        placeOwnBody(slot);
    }
}

void PhysicsWorld::moveTransforms() {
    for (const auto& [id, slot] : bodies_) {
        const b2Body& body = *slot->owner->body_;
        const Pose2D now{fromB2(body.GetPosition()), body.GetAngle()};
        if (body.GetType() == b2_staticBody || now == slot->bodyPose) {
            continue;
        }
        Transform& t = slot->owner->transform();
        t.setPosition({now.position.x, now.position.y, t.position().z});
        if (const float turn = now.angle - slot->bodyPose.angle; turn != 0) {
            t.setRotation(Quaternion::angleAxis(turn * kDegreesPerRadian, {0, 0, 1}) *
                          t.rotation());
        }
        slot->bodyPose = now;
        slot->transformPose = poseOf(t);
        slot->transformWorld = Affine2::fromMatrix(t.localToWorldMatrix());
    }
}

void PhysicsWorld::teleport(b2Body& body, Vector2 position, float angle) {
    if (!Pose2D{position, angle}.finite()) {
        return;  // a transform gone wrong; the body stays where it was
    }
    body.SetTransform(toB2(position), angle);
    // Bodies resting on a moved one would otherwise sleep on where it was.
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

// ---- Colliders

Rigidbody2D* PhysicsWorld::bodyCarrying(const Collider2D& collider) {
    for (const SceneObject* o = &collider.sceneObject(); o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* candidate = dynamic_cast<Rigidbody2D*>(component.get());
            if (candidate && candidate->body_) {
                return candidate;
            }
        }
    }
    return nullptr;
}

std::uintptr_t PhysicsWorld::ancestryOf(const SceneObject& object) {
    std::uintptr_t key = 0;
    for (const SceneObject* o = object.parent(); o; o = o->parent()) {
        key = key * 1000003u ^ reinterpret_cast<std::uintptr_t>(o);
    }
    return key;
}

PhysicsWorld::ColliderSlot* PhysicsWorld::slotOf(const Collider2D& collider) {
    const auto it = colliders_.find(collider.physicsId_);
    return it == colliders_.end() ? nullptr : it->second.get();
}

void PhysicsWorld::addCollider(Collider2D& collider) {
    if (slotOf(collider)) {
        return;
    }
    collider.physicsId_ = nextId_++;
    auto slot = std::make_unique<ColliderSlot>();
    slot->owner = &collider;
    ColliderSlot& added = *slot;
    colliders_.emplace(collider.physicsId_, std::move(slot));
    moved_.watch(collider.transform());
    rebuild(added);
}

void PhysicsWorld::removeCollider(Collider2D& collider) {
    if (!slotOf(collider)) {
        return;
    }
    contacts_->colliderRemoved(collider);
    ColliderSlot* slot = slotOf(collider);  // listeners may have removed it meanwhile
    if (!slot) {
        return;
    }
    dropFixture(*slot);
    if (slot->ownBody) {
        world_->DestroyBody(slot->ownBody);
    }
    collider.attached_.reset();
    moved_.unwatch(collider.transform());
    colliders_.erase(collider.physicsId_);
    collider.physicsId_ = 0;
}

void PhysicsWorld::colliderChanged(Collider2D& collider) {
    if (ColliderSlot* slot = slotOf(collider)) {
        rebuild(*slot);
    }
}

void PhysicsWorld::dropFixture(ColliderSlot& slot) {
    if (!slot.fixture) {
        return;
    }
    slot.body->DestroyFixture(slot.fixture);
    slot.fixture = nullptr;
    if (Rigidbody2D* body = slot.owner->attached_.get()) {
        body->applyMass();
    }
}

void PhysicsWorld::placeOwnBody(ColliderSlot& slot) {
    Pose2D pose = poseOf(slot.owner->transform());
    if (!pose.finite()) {
        pose = slot.pose;  // Box2D has no such place: the body stays, the outline gets no fixture
    }
    if (!slot.ownBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(pose.position);
        def.angle = pose.angle;
        slot.ownBody = world_->CreateBody(&def);
    } else if (pose != slot.pose) {
        teleport(*slot.ownBody, pose.position, pose.angle);
    }
    slot.pose = pose;
}

void PhysicsWorld::rebuild(ColliderSlot& slot) {
    dropFixture(slot);
    Collider2D& collider = *slot.owner;
    Rigidbody2D* rider = bodyCarrying(collider);
    collider.attached_ = rider;
    Pose2D base;
    if (rider) {
        if (slot.ownBody) {
            world_->DestroyBody(slot.ownBody);
            slot.ownBody = nullptr;
        }
        slot.body = rider->body_;
        base = poseOf(rider->transform());
    } else {
        placeOwnBody(slot);
        slot.body = slot.ownBody;
        base = slot.pose;
    }
    slot.world = Affine2::fromMatrix(collider.transform().localToWorldMatrix());
    slot.ancestry = ancestryOf(collider.sceneObject());
    slot.placement = Affine2::rigid(base).inverse() * slot.world;
    slot.fixture = makeFixture(*slot.body, place(collider.geometry(), slot.placement),
                               collider.isTrigger(), collider);
    if (rider) {
        rider->applyMass();
    }
}

// ---- Rigid bodies

void PhysicsWorld::addBody(Rigidbody2D& body) {
    if (body.body_) {
        return;
    }
    Pose2D pose = poseOf(body.transform());
    if (!pose.finite()) {
        pose = {};
    }
    b2BodyDef def;
    def.position = toB2(pose.position);
    def.angle = pose.angle;
    body.physicsId_ = nextId_++;
    body.bind(*world_->CreateBody(&def));
    bodies_.emplace(
        body.physicsId_,
        std::make_unique<BodySlot>(BodySlot{
            &body, Affine2::fromMatrix(body.transform().localToWorldMatrix()), pose, pose}));
    moved_.watch(body.transform());
    // The colliders of its object and below now ride on it.
    for (Collider2D* collider : body.sceneObject().getComponentsInChildren<Collider2D>()) {
        ColliderSlot* slot = slotOf(*collider);
        if (slot && bodyCarrying(*collider) != collider->attached_.get()) {
            rebuild(*slot);
        }
    }
}

void PhysicsWorld::removeBody(Rigidbody2D& body) {
    const auto it = bodies_.find(body.physicsId_);
    if (it == bodies_.end()) {
        return;
    }
    std::vector<ColliderSlot*> riders;
    for (const auto& [id, slot] : colliders_) {
        if (slot->owner->attached_.get() == &body) {
            slot->fixture = nullptr;  // goes with the body
            slot->owner->attached_.reset();
            riders.push_back(slot.get());
        }
    }
    b2Body* gone = body.body_;
    body.unbind();
    moved_.unwatch(body.transform());
    bodies_.erase(it);
    body.physicsId_ = 0;
    world_->DestroyBody(gone);
    for (ColliderSlot* slot : riders) {
        rebuild(*slot);
    }
}

void PhysicsWorld::bodyTurned(Rigidbody2D& body, float radians) {
    const auto it = bodies_.find(body.physicsId_);
    if (it == bodies_.end()) {
        return;
    }
    const Pose2D pose = poseOf(body.transform());
    teleport(*body.body_, pose.position, radians);
    it->second->transformWorld = Affine2::fromMatrix(body.transform().localToWorldMatrix());
    it->second->transformPose = pose;
    it->second->bodyPose = {pose.position, radians};
}

}  // namespace engine
