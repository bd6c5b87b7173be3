/*
 * Converts between quaternions and Euler angles in degrees, builds look rotations, and offers
 * small scalar helpers for interpolation and stepping. The Euler functions are a pair:
 * EulerFromQuat undoes the multiplication order used in QuatFromEuler, so the two must change
 * together.
 */
#include "platform/math.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;

// Maps -90 to 270. Values within 0.0001 of a full turn become 0, so rounding noise does not show
// as 359.9999 and the result stays below 360.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}
}  // namespace

Quat QuatAngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDeg, glm::normalize(axis));
}

Quat QuatFromEuler(const Vec3& d) {
    Quat qx = QuatAngleAxis(d.x, Vec3(1, 0, 0));
    Quat qy = QuatAngleAxis(d.y, Vec3(0, 1, 0));
    Quat qz = QuatAngleAxis(d.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 EulerFromQuat(const Quat& qin) {
    Quat q = glm::normalize(qin);
    // Inverse of qy * qx * qz.
    float sinx = 2.0f * (q.w * q.x - q.y * q.z);
    float x, y, z;
    // Near a pitch of 90 degrees either way, yaw and roll turn about the same axis, so roll is set
    // to 0 and yaw takes the whole turn. This also keeps asin away from arguments that rounding
    // pushed past 1.
    if (std::fabs(sinx) >= 0.99999f) {
        x = std::copysign(90.0f, sinx);
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) /
            kDeg;
        z = 0;
    } else {
        x = std::asin(sinx) / kDeg;
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) /
            kDeg;
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) /
            kDeg;
    }
    return Vec3(Wrap360(x), Wrap360(y), Wrap360(z));
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
    // A near-zero vector has no direction and cannot be normalized.
    if (glm::length(forward) < 1e-6f) return QuatIdentity();
    Vec3 f = glm::normalize(forward);
    Vec3 u = up;
    if (std::fabs(glm::dot(f, glm::normalize(u))) > 0.9999f) u = Vec3(0, 0, 1);
    Vec3 r = glm::normalize(glm::cross(u, f));
    // Both inputs are unit length and perpendicular, so the corrected up needs no normalizing.
    u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float InverseLerp(float a, float b, float v) {
    // Avoids dividing by zero. Reversed ranges work: InverseLerp(10, 0, 4) is 0.6.
    if (a == b) return 0;
    return Clamp01((v - a) / (b - a));
}
float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target exactly once it is in reach, so steps of 0.4 from 0 to 1 give 0.4, 0.8,
    // 1.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace platform
