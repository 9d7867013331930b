#pragma once

#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object goes away.
struct Liveness {
    Object* target;
};
}  // namespace detail

// Base of everything that lives in a scene and can be destroyed: scene objects and components.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { liveness_->target = nullptr; }

    // True from the moment destruction is requested until the object is removed.
    bool isDestroying() const noexcept { return destroying_; }

    const std::shared_ptr<detail::Liveness>& liveness() const noexcept { return liveness_; }

protected:
    Object() : liveness_(std::make_shared<detail::Liveness>(detail::Liveness{this})) {}
    void markDestroying() noexcept { destroying_ = true; }

private:
    std::shared_ptr<detail::Liveness> liveness_;
    bool destroying_ = false;
};

}  // namespace engine
