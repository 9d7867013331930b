#pragma once

#include <vector>

namespace engine {

class Transform;

// Collects the watched transforms whose world placement may have changed since they were last
// taken, so that a cache of world placements (the physics world's) looks again only at those
// instead of at every transform it holds. A transform is watched by one collection at a time;
// watching counts, so several users of one transform each watch and unwatch it once. Everything
// watched is unwatched before the collection goes.
class MovedTransforms {
public:
    MovedTransforms() = default;
    MovedTransforms(const MovedTransforms&) = delete;
    MovedTransforms& operator=(const MovedTransforms&) = delete;
    ~MovedTransforms() = default;

    // A newly watched transform counts as moved.
    void watch(Transform& transform);
    void unwatch(Transform& transform);

    // The transforms moved since the last call, each once, in the order they first moved. Their
    // world placements are brought up to date, so that their next change is seen again.
    std::vector<Transform*> take();

private:
    friend class Transform;
    void moved(Transform& transform);
    void forget(Transform& transform);

    std::vector<Transform*> moved_;
};

}  // namespace engine
