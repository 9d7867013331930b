#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Matrix4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class MovedTransforms;
class SceneObject;

// Position, rotation and scale of a scene object, local to its parent. The hierarchy itself is
// the scene object's; these accessors follow it.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    SceneObject& sceneObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vector3 position);
    Vector3 position() const;
    void setPosition(Vector3 position);

    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& rotation);
    Quaternion rotation() const;
    void setRotation(const Quaternion& rotation);
    Vector3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vector3 degrees);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 degrees) { setRotation(Quaternion::euler(degrees)); }

    Vector3 localScale() const { return localScale_; }
    void setLocalScale(Vector3 scale);
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 transformPoint(Vector3 local) const;
    Vector3 inverseTransformPoint(Vector3 world) const;
    Vector3 transformDirection(Vector3 local) const { return rotation() * local; }

    // Hierarchy, through the owning scene object.
    Transform* parent() const;
    void setParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Transform& child(std::size_t index) const;
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    void translate(Vector3 delta) { setPosition(position() + delta); }
    void rotateZ(float degrees);

    // Grows whenever any transform's world placement may have changed, so that a cache of world
    // placements (the physics world's) knows when it has to look again.
    static std::uint64_t changeCount() noexcept;

private:
    friend class MovedTransforms;
    friend class SceneObject;
    void markDirty();

    SceneObject& owner_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4 world_{};
    mutable bool dirty_ = true;
    bool movePending_ = false;
    std::uint32_t watchCount_ = 0;
    MovedTransforms* watchers_ = nullptr;
};

}  // namespace engine
