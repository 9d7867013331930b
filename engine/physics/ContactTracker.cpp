/*
 * Turns Box2D's contact list into enter and exit calls. update() compares the pairs touching now
 * with touching_, queues the differences in pending_, and delivers them only after the scan, so
 * listeners do not run while Box2D's list is being walked. colliderRemoved() may be called from
 * inside such a listener and ends that collider's contacts at once. The flags on each shared
 * Contact keep it from being announced or ended twice.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>
#include <exception>
#include <set>

#include "engine/core/Console.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// One touching pair. It is held by shared pointer because touching_ may drop it while pending_ or
// a running delivery still uses it. Neither announced nor ended is ever reset; a pair that touches
// again gets a new Contact.
struct ContactTracker::Contact {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    bool trigger = false;
    std::vector<Vector2> points;
    Vector2 normal;  // from a toward b
    bool announced = false;
    bool ended = false;

    bool involves(const Collider2D& collider) const {
        return a.get() == &collider || b.get() == &collider;
    }
};

namespace {

// Calls every contact listener of the collider's object and, when the collider rides on a body
// of another object, of that object too. Listeners that go away meanwhile are skipped; what one
// throws is reported and the others still hear.
template <class Call>
void notify(Collider2D& self, Call call) {
    const Rigidbody2D* body = self.attachedRigidbody();
    std::array<SceneObject*, 2> objects{&self.sceneObject(), nullptr};
    // When the body sits on the collider's own object the second slot stays null, so listeners
    // there are not called twice.
    if (body && &body->sceneObject() != objects[0]) {
        objects[1] = &body->sceneObject();
    }
    for (SceneObject* object : objects) {
        if (!object || object->isDestroying()) {
            continue;
        }
        // The list is taken before any call, since a listener may add or remove components.
        // ContactListener is not a Component, so the cast finds the component behind it, and its
        // Ref shows whether it still exists.
        std::vector<std::pair<Ref<Component>, ContactListener*>> listeners;
        for (ContactListener* listener : object->getComponents<ContactListener>()) {
            listeners.emplace_back(dynamic_cast<Component*>(listener), listener);
        }
        for (auto& [component, listener] : listeners) {
            if (!component || component->isDestroying()) {
                continue;
            }
            try {
                call(*listener);
            } catch (const std::exception& e) {
                Console::exception(e);
            }
        }
    }
}

}  // namespace

ContactTracker::ContactTracker() = default;
ContactTracker::~ContactTracker() = default;

void ContactTracker::update(b2World& world) {
    std::set<Key> seen;
    std::vector<std::shared_ptr<Contact>> began;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists pairs whose bounding boxes merely overlap.
        if (!c->IsTouching()) {
            continue;
        }
        Collider2D* a = colliderOf(c->GetFixtureA());
        Collider2D* b = colliderOf(c->GetFixtureB());
        const bool trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
        // Sorting the ids gives one key whichever fixture comes first: 7 and 3 become (3, 7). As
        // the trigger flag is part of the key, a pair that turns from solid to trigger ends one
        // contact and begins another.
        const Key key{std::min(a->physicsId(), b->physicsId()),
                      std::max(a->physicsId(), b->physicsId()), trigger};
        seen.insert(key);
        if (touching_.contains(key)) {
            continue;
        }
        auto contact = std::make_shared<Contact>();
        contact->a = a;
        contact->b = b;
        contact->trigger = trigger;
        if (!trigger) {
            b2WorldManifold manifold;
            c->GetWorldManifold(&manifold);
            // The manifold has room for more points than are in use; only the first pointCount are
            // valid.
            for (int i = 0; i < c->GetManifold()->pointCount; ++i) {
                contact->points.push_back(fromB2(manifold.points[i]));
            }
            contact->normal = fromB2(manifold.normal);
        }
        touching_.emplace(key, contact);
        began.push_back(std::move(contact));
    }
    pending_.clear();
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        // Ends are queued ahead of begins, so a pair that changes kind hears its exit before its
        // new enter.
        pending_.emplace_back(it->second, false);
        it = touching_.erase(it);
    }
    for (auto& contact : began) {
        pending_.emplace_back(std::move(contact), true);
    }
    // By index and by copy: a listener that removes a collider marks entries here as ended.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        const auto [contact, begins] = pending_[i];
        if (begins) {
            begin(*contact);
        } else {
            end(*contact);
        }
    }
    pending_.clear();
}

void ContactTracker::colliderRemoved(const Collider2D& collider) {
    // Contacts are gathered first and ended afterwards, because end() runs listeners that may come
    // back here and change touching_.
    std::vector<std::shared_ptr<Contact>> ending;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (!it->second->involves(collider)) {
            ++it;
            continue;
        }
        ending.push_back(it->second);
        it = touching_.erase(it);
    }
    // Ends queued by update() have already left touching_, so they are picked up here, and the
    // ended flag makes update() pass over them later. Queued begins need no search, as they are
    // still in touching_.
    for (const auto& [contact, begins] : pending_) {
        if (!begins && contact->involves(collider)) {
            ending.push_back(contact);
        }
    }
    for (const auto& contact : ending) {
        end(*contact);
    }
}

void ContactTracker::begin(Contact& contact) {
    if (contact.announced || contact.ended) {
        return;
    }
    // Set before delivery, so that if a listener ends the contact meanwhile, end() still sends the
    // exit.
    contact.announced = true;
    deliver(contact, true);
}

void ContactTracker::end(Contact& contact) {
    if (contact.ended) {
        return;
    }
    contact.ended = true;
    // A contact that ended before its enter went out stays silent.
    if (contact.announced) {
        deliver(contact, false);
    }
}

void ContactTracker::deliver(Contact& contact, bool begins) {
    for (int side = 0; side < 2; ++side) {
        if (begins && contact.ended) {
            return;  // a listener of the first side ended it
        }
        const Ref<Collider2D> self = side == 0 ? contact.a : contact.b;
        const Ref<Collider2D> other = side == 0 ? contact.b : contact.a;
        if (!self || !other) {
            continue;
        }
        if (contact.trigger) {
            notify(*self, [&](ContactListener& listener) {
                // Checked again for each listener, as an earlier one may have destroyed the other
                // collider.
                if (Collider2D* o = other.get()) {
                    begins ? listener.onTriggerEnter(*o) : listener.onTriggerExit(*o);
                }
            });
            continue;
        }
        Collision2D collision{other, self, {}, {}};
        if (begins) {
            collision.points = contact.points;
            // The stored normal points from a toward b, while each side wants it pointing toward
            // itself. With ground a and a body b on top, b gets (0, 1) and a gets (0, -1).
            collision.normal = side == 0 ? -contact.normal : contact.normal;
        }
        notify(*self, [&](ContactListener& listener) {
            begins ? listener.onCollisionEnter(collision) : listener.onCollisionExit(collision);
        });
    }
}

}  // namespace engine
