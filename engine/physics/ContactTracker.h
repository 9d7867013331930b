#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class b2World;

namespace engine {

class Collider2D;

// Turns the pairs of colliders that Box2D finds touching after each step into begin and end
// notifications for both sides. Pairs are compared between steps rather than taken from Box2D's
// callbacks, so listeners run outside the simulation and a fixture rebuilt while its pair goes on
// touching (a collider resized, or moved to another body) reports nothing.
class ContactTracker {
public:
    ContactTracker();
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    // Compares the pairs touching now with those of the last step; delivers the ends, then the
    // begins.
    void update(b2World& world);
    // A collider leaves the world: each of its announced contacts ends now, while both sides are
    // still there to hear it.
    void colliderRemoved(const Collider2D& collider);

private:
    struct Contact;
    // The two colliders' physics numbers, lower first, and whether the pair is a trigger contact.
    using Key = std::tuple<std::uint64_t, std::uint64_t, bool>;

    void begin(Contact& contact);
    void end(Contact& contact);
    void deliver(Contact& contact, bool begins);

    std::map<Key, std::shared_ptr<Contact>> touching_;
    // What the current update is delivering: a contact and whether it begins.
    std::vector<std::pair<std::shared_ptr<Contact>, bool>> pending_;
};

}  // namespace engine
