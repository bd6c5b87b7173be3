/*
 * Keeps the list of enabled cameras and converts between world space, screen pixels and clip
 * space. Cameras join the list in OnEnable and leave it in OnDisable, and main() searches it in
 * that order. The conversions read position, rotation and screen size afresh on each call, so
 * nothing is cached between them.
 */
#include "platform/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

namespace platform {
namespace {
std::vector<Camera*>& Enabled() {
    // Allocated once and never freed, so a camera disabled during static destruction still finds a
    // live list.
    static auto* list = new std::vector<Camera*>;
    return *list;
}
constexpr float kDeg = 3.14159265358979323846f / 180.0f;
}  // namespace

const std::vector<Camera*>& Camera::all() {
    return Enabled();
}

Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->tag == "MainCamera") return c;
    return Enabled().empty() ? nullptr : Enabled().front();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 p = glm::inverse(transform().rotation()) * (world - transform().position());
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // A point level with the camera would make halfH zero and divide by it below. Only the
        // divisor is adjusted; the returned z stays the real depth, negative behind the camera.
        float d = std::fabs(p.z) < 1e-6f ? 1e-6f : p.z;
        halfH = std::tan(fieldOfView * 0.5f * kDeg) * d;
    }
    halfW = halfH * Screen::aspect();
    float nx = p.x / halfW, ny = p.y / halfH;
    return Vec3((nx + 1) * 0.5f * Screen::width(), (ny + 1) * 0.5f * Screen::height(), p.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    float nx = screen.x / Screen::width() * 2 - 1;
    float ny = screen.y / Screen::height() * 2 - 1;
    // The view grows with depth in perspective: at 60 degrees and depth 10 the half height is
    // tan(30°) * 10, about 5.77. At depth 0 every pixel maps to the camera position.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg) * screen.z;
    float halfW = halfH * Screen::aspect();
    Vec3 local(nx * halfW, ny * halfH, screen.z);
    return transform().position() + transform().rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    Ray r;
    Quat rot = transform().rotation();
    float nx = screen.x / Screen::width() * 2 - 1;
    float ny = screen.y / Screen::height() * 2 - 1;
    if (orthographic) {
        float halfH = orthographicSize, halfW = halfH * Screen::aspect();
        // Orthographic rays are parallel, so the pixel shifts the origin, on the near plane, and
        // not the direction. Perspective rays start at the camera itself.
        r.origin = transform().position() + rot * Vec3(nx * halfW, ny * halfH, nearClip);
        r.direction = rot * Vec3(0, 0, 1);
        return r;
    }
    float t = std::tan(fieldOfView * 0.5f * kDeg);
    Vec3 dir(nx * t * Screen::aspect(), ny * t, 1.0f);
    r.direction = glm::normalize(rot * dir);
    r.origin = transform().position();
    return r;
}

Mat4 Camera::viewMatrix() const {
    Mat4 world =
        glm::translate(Mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
    Mat4 m(0.0f);
    float n = nearClip, f = farClip;
    if (orthographic) {
        float h = orthographicSize, w = h * Screen::aspect();
        m[0][0] = 1 / w;
        m[1][1] = 1 / h;
        m[2][2] = 1 / (f - n);
        m[3][2] = -n / (f - n);
        m[3][3] = 1;
        return m;
    }
    float t = std::tan(fieldOfView * 0.5f * kDeg);
    m[0][0] = 1 / (t * Screen::aspect());
    m[1][1] = 1 / t;
    // glm indexes column first, so m[2][3] copies z into w. After the divide by w, z = n gives 0
    // and z = f gives 1.
    m[2][2] = f / (f - n);
    m[2][3] = 1;
    m[3][2] = -n * f / (f - n);
    return m;
}

}  // namespace platform
