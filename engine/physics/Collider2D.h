#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

template <class T>
class Fields;
class Rigidbody2D;

// A 2D outline that takes part in physics and in ray casts and point queries while it is enabled
// on an active object. It rides on the nearest enabled rigid body of its object or its ancestors;
// without one it stands still where its transform puts it (moving the transform moves it). The
// transform's position, rotation and scale all apply to the outline.
class Collider2D : public Component {
public:
    static void describe(Fields<Collider2D>& fields);

    // The outline's centre in the object's local space.
    Vector2 offset() const noexcept { return offset_; }
    void setOffset(Vector2 offset);
    // A trigger reports overlaps and pushes nothing.
    bool isTrigger() const noexcept { return isTrigger_; }
    void setTrigger(bool trigger);

    // The world-space box around the outline as its transform places it now.
    Rect bounds() const;
    // The rigid body it rides on; null when it stands still on its own.
    Rigidbody2D* attachedRigidbody() const { return attached_.get(); }

    // The outline in the object's local space.
    virtual ColliderGeometry geometry() const = 0;

    // The physics world's number for this collider while it is enabled; 0 otherwise. Numbers grow
    // in the order colliders are enabled.
    std::uint64_t physicsId() const noexcept { return physicsId_; }

protected:
    Collider2D() = default;

    void onEnable() override;
    void onDisable() override;
    // Subclasses call it when their outline changes.
    void outlineChanged();

private:
    friend class PhysicsWorld;

    Vector2 offset_;
    bool isTrigger_ = false;
    Ref<Rigidbody2D> attached_;
    std::uint64_t physicsId_ = 0;
};

}  // namespace engine
