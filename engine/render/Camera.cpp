/*
 * Converts points between world units, screen pixels and viewport fractions for an orthographic
 * camera, and keeps the camera registered with the RenderSystem while it is enabled. The
 * conversions rest on one matrix: the inverse of the object's position and rotation, followed by a
 * scale and shift into the viewport's pixel rectangle. That rectangle is computed from the screen
 * size on each call, so results follow a resized screen. The way back to the world inverts the
 * same matrix.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

constexpr std::array<EnumName<CameraClearFlags>, 2> kClearNames{{
    {CameraClearFlags::SolidColor, "SolidColor"},
    {CameraClearFlags::Nothing, "Nothing"},
}};

}  // namespace

std::span<const EnumName<CameraClearFlags>> enumNames(CameraClearFlags) {
    return kClearNames;
}

void Camera::describe(Fields<Camera>& f) {
    f.property("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize)
        .field("backgroundColor", &Camera::background_)
        .field("clearFlags", &Camera::clearFlags_)
        .field("depth", &Camera::depth_)
        .field("nearClipPlane", &Camera::near_)
        .field("farClipPlane", &Camera::far_)
        .property("rect", &Camera::rect, &Camera::setRect);
}

// Takes the first tagged camera in the order the RenderSystem lists them. Without a runtime or
// render system the result is null, not an error.
Camera* Camera::main() {
    Runtime* runtime = Runtime::currentOrNull();
    RenderSystem* system = runtime ? runtime->findSystem<RenderSystem>() : nullptr;
    if (!system) {
        return nullptr;
    }
    for (Camera* camera : system->cameras()) {
        if (camera->sceneObject().compareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::setOrthographicSize(float size) {
    // The negated comparison also rejects NaN.
    if (!(size > 0)) {
        throw ArgumentOutOfRangeError("size", "The orthographic size must be above 0.");
    }
    size_ = size;
}

void Camera::setClipPlanes(float nearPlane, float farPlane) {
    if (!(farPlane > nearPlane)) {
        throw ArgumentError("The far clip plane must lie beyond the near one.");
    }
    near_ = nearPlane;
    far_ = farPlane;
}

void Camera::setRect(Rect viewport) {
    // Clamps the edges, not the size: x = 0.75 with width 0.5 ends at 1 and keeps a width of 0.25.
    // The upper edge cannot fall below the lower one, so the size never turns negative.
    const float x = std::clamp(viewport.x, 0.0f, 1.0f);
    const float y = std::clamp(viewport.y, 0.0f, 1.0f);
    rect_ = {x, y, std::clamp(viewport.xMax(), x, 1.0f) - x,
             std::clamp(viewport.yMax(), y, 1.0f) - y};
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::width());
    const auto h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A viewport without height gives 1 instead of dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

// Scales view space so that `size_` units above the centre reach the viewport's top edge. On a
// full 800 x 600 screen with size 5, the half width is 6.67, both axes get 60 pixels per unit and
// the centre lands on (400, 300). z is not scaled, so it stays a distance in world units.
Matrix4 Camera::viewportToScreen() const {
    const Rect vp = pixelRect();
    const float halfHeight = size_;
    const float halfWidth = size_ * aspect();
    return Matrix4::trs({vp.x + vp.width / 2, vp.y + vp.height / 2, 0}, Quaternion::identity(),
                        {vp.width / (2 * halfWidth), vp.height / (2 * halfHeight), 1});
}

Matrix4 Camera::worldToScreenMatrix() const {
    const Transform& t = transform();
    // The right-hand matrix applies first. It uses a scale of one, so scaling the camera's own
    // object does not zoom the picture.
    return viewportToScreen() * Matrix4::trs(t.position(), t.rotation(), Vector3::one()).inverse();
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    return worldToScreenMatrix().multiplyPoint(world);
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    return worldToScreenMatrix().inverse().multiplyPoint(screen);
}

Vector3 Camera::worldToViewportPoint(Vector3 world) const {
    const Vector3 s = worldToScreenPoint(world);
    const Rect vp = pixelRect();
    // z passes through unchanged, which lets viewportToWorldPoint undo this conversion.
    return {(s.x - vp.x) / vp.width, (s.y - vp.y) / vp.height, s.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
    const Rect vp = pixelRect();
    return screenToWorldPoint(
        {vp.x + viewport.x * vp.width, vp.y + viewport.y * vp.height, viewport.z});
}

// The origin takes the near distance as its z. The direction does not depend on the point, since
// the view rays of an orthographic camera are parallel.
Ray Camera::screenPointToRay(Vector2 screen) const {
    return {screenToWorldPoint({screen.x, screen.y, near_}),
            transform().rotation() * Vector3{0, 0, 1}};
}

void Camera::onEnable() {
    Runtime::current().system<RenderSystem>().addCamera(*this);
}

void Camera::onDisable() {
    // With no RenderSystem in the runtime there is nothing to unregister from.
    if (auto* system = Runtime::current().findSystem<RenderSystem>()) {
        system->removeCamera(*this);
    }
}

}  // namespace engine
