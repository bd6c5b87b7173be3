// Vector and rotation types of the runtime (glm), and the conversions the game uses.
// Rotations are quaternions; Euler angles are in degrees, applied Z, then X, then Y (roll, pitch,
// yaw), so a yaw turns about world up.
#pragma once
#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& q);  // each angle in [0, 360)
Quat QuatAngleAxis(float degrees, const Vec3& axis);
inline Quat QuatIdentity() {
    return Quat(1, 0, 0, 0);
}
// Rotation whose forward (+z) looks along `forward` with `up` as close to up as possible.
Quat QuatLookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

float Clamp01(float v);
float Lerp(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float MoveTowards(float current, float target, float maxDelta);

// No component is infinite or NaN (the runtime's entry checks).
inline bool IsFinite(float v) {
    return v - v == 0.0f;
}
inline bool IsFinite(const Vec2& v) {
    return IsFinite(v.x) && IsFinite(v.y);
}
inline bool IsFinite(const Vec3& v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z);
}
inline bool IsFinite(const Vec4& v) {
    return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z) && IsFinite(v.w);
}
inline bool IsFinite(const Quat& q) {
    return IsFinite(q.x) && IsFinite(q.y) && IsFinite(q.z) && IsFinite(q.w);
}

}  // namespace platform
