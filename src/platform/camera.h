// Cameras. A perspective (or orthographic) camera looks along its object's +z with +y up.
// Screen points are pixels (origin bottom-left, y up); a screen point's z is the depth in world
// units along the camera's forward axis. "The main camera" is the first active and enabled
// camera tagged "MainCamera", else the first active and enabled camera.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    Vec4 backgroundColor{0.53f, 0.75f, 0.92f, 1.0f};
    int depth = 0;  // draw order among cameras

    static Camera* main();
    static const std::vector<Camera*>& all();

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    Vec3 forward() const { return transform().forward(); }
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;  // clip space with +z forward (left-handed), depth 0..1

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
