/*
 * Keeps a placement relative to the parent and derives the world placement from it on demand. The
 * local setters store their value and call markDirty(), which flags the cached world matrix here
 * and below; localToWorldMatrix() rebuilds it at the next read. The world setters convert into the
 * parent's space and then go through the local setters. Hierarchy calls are forwarded to the
 * owning SceneObject.
 */
#include "engine/core/Transform.h"

#include "engine/core/Errors.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {
Transform::~Transform() {
    if (watchers_) {
        watchers_->forget(*this);
    }
}

void Transform::markDirty() {
    // Watched transforms report every change; the descendants of a dirty one are dirty already
    // and so reported already.
    if (watchers_) {
        watchers_->moved(*this);
    }
    // localToWorldMatrix() clears the flag only after it has brought the ancestors up to date,
    // which is why the walk can stop here.
    if (dirty_) {
        return;  // descendants of a dirty transform are dirty already
    }
    dirty_ = true;
    for (const auto& child : owner_.children()) {
        child->transform_.markDirty();
    }
}

void Transform::setLocalPosition(Vector3 position) {
    localPosition_ = position;
    markDirty();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.normalized();
    // The angles are derived from the quaternion here, so that both describe the same rotation.
    localEuler_ = localRotation_.eulerAngles();
    markDirty();
}

void Transform::setLocalEulerAngles(Vector3 degrees) {
    localRotation_ = Quaternion::euler(degrees);
    // Kept as given, not derived from the quaternion, so 450 degrees reads back as 450.
    localEuler_ = degrees;
    markDirty();
}

void Transform::setLocalScale(Vector3 scale) {
    localScale_ = scale;
    markDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        const Matrix4 local = Matrix4::trs(localPosition_, localRotation_, localScale_);
        const Transform* p = parent();
        // The parent's matrix stands on the left, so a point goes through the local placement
        // first. The recursion climbs only as far as the nearest ancestor whose matrix is still
        // valid.
        world_ = p ? p->localToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vector3 Transform::position() const {
    const Matrix4& m = localToWorldMatrix();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::setPosition(Vector3 position) {
    const Transform* p = parent();
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as a local x of 2.
    setLocalPosition(p ? p->inverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    // Composed from quaternions rather than read from the world matrix, so scale does not enter;
    // it climbs to the root on each call.
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& rotation) {
    const Transform* p = parent();
    // The parent's inverse cancels its turn: p * (p^-1 * r) gives r again.
    setLocalRotation(p ? p->rotation().inverse() * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplied axis by axis without regard to rotation: a parent scale of 2 and a local scale of
    // 3 give 6.
    return p ? Vector3::scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::transformPoint(Vector3 local) const {
    return localToWorldMatrix().multiplyPoint(local);
}

Vector3 Transform::inverseTransformPoint(Vector3 world) const {
    return localToWorldMatrix().inverse().multiplyPoint(world);
}

void Transform::rotateZ(float degrees) {
    // Multiplying on the right turns the object about its own z axis, not the parent's.
    setLocalRotation(localRotation_ * Quaternion::angleAxis(degrees, {0, 0, 1}));
}

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    owner_.setParent(parent ? &parent->sceneObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const {
    return owner_.childCount();
}

Transform& Transform::child(std::size_t index) const {
    return owner_.child(index).transform();
}

Transform* Transform::find(std::string_view path) const {
    SceneObject* found = owner_.find(path);
    return found ? &found->transform() : nullptr;
}

int Transform::siblingIndex() const {
    return owner_.siblingIndex();
}
void Transform::setSiblingIndex(int index) {
    owner_.setSiblingIndex(index);
}
void Transform::setAsLastSibling() {
    const SceneObject* p = owner_.parent();
    // A root object has no parent to count its siblings, so the scene's root list is used. With
    // four siblings the index becomes 3.
    const std::size_t count = p ? p->childCount() : owner_.scene().rootObjects().size();
    owner_.setSiblingIndex(static_cast<int>(count) - 1);
}

}  // namespace engine
