#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };
std::span<const EnumName<CameraClearFlags>> enumNames(CameraClearFlags);

// An orthographic camera looking along its object's forward axis (+z without rotation). It sees
// `orthographicSize` world units above and below its centre and as much sideways as its viewport's
// shape allows. The viewport is a rectangle in fractions of the screen, so a 16:9 picture on a 4:3
// screen is letter-boxed by giving it less than the full height. Screen points are pixels from the
// lower-left corner of the screen; their z is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr float kDefaultSize = 5;
    static constexpr const char* kMainCameraTag = "MainCamera";

    static void describe(Fields<Camera>& f);

    // The first enabled camera whose object is tagged "MainCamera"; null when there is none.
    static Camera* main();

    float orthographicSize() const noexcept { return size_; }
    // Fails unless positive.
    void setOrthographicSize(float size);
    Color backgroundColor() const noexcept { return background_; }
    void setBackgroundColor(Color color) { background_ = color; }
    CameraClearFlags clearFlags() const noexcept { return clearFlags_; }
    void setClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Cameras draw in ascending depth; the later one draws over the earlier one.
    float depth() const noexcept { return depth_; }
    void setDepth(float depth) { depth_ = depth; }
    float nearClipPlane() const noexcept { return near_; }
    float farClipPlane() const noexcept { return far_; }
    void setClipPlanes(float nearPlane, float farPlane);

    // The viewport in fractions of the screen, and in pixels.
    Rect rect() const noexcept { return rect_; }
    void setRect(Rect viewport);
    Rect pixelRect() const;
    // Width over height of the viewport.
    float aspect() const;

    Vector3 worldToScreenPoint(Vector3 world) const;
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // Viewport points: (0, 0) lower-left and (1, 1) upper-right of the viewport.
    Vector3 worldToViewportPoint(Vector3 world) const;
    Vector3 viewportToWorldPoint(Vector3 viewport) const;
    // From the near plane through the screen point, along the view direction.
    Ray screenPointToRay(Vector2 screen) const;
    // World to screen pixels (z: distance in front of the camera), for many points at once.
    Matrix4 worldToScreenMatrix() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Matrix4 viewportToScreen() const;

    float size_ = kDefaultSize;
    Color background_{0.192f, 0.302f, 0.475f, 1};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = -1;
    float near_ = 0.3f;
    float far_ = 1000;
    Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
