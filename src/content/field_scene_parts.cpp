#include "content/field_scene_parts.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"

namespace content::field {
using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

Mat4 Translate(const Vec3& by) {
    return glm::translate(Mat4(1.0f), by);
}
Mat4 RotateX(float degrees) {
    return glm::rotate(Mat4(1.0f), glm::radians(degrees), Vec3(1, 0, 0));
}
Mat4 RotateZ(float degrees) {
    return glm::rotate(Mat4(1.0f), glm::radians(degrees), Vec3(0, 0, 1));
}

platform::SceneObject* MeshObject(const std::string& name, platform::SceneObject* parent,
                                  platform::MeshHandle mesh, const Vec3& at) {
    platform::SceneObject* o = platform::Runtime::Get().CreateObject(name, parent);
    o->AddComponent<platform::MeshRenderer>(mesh);
    o->transform().SetLocalPosition(at);
    return o;
}

void FieldCamera(const Vec3& position, float pitchDegrees, const Vec4& sky) {
    platform::SceneObject* cam = platform::Runtime::Get().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<platform::Camera>()->backgroundColor = sky;
    cam->transform().SetPosition(position);
    cam->transform().SetEulerAngles(Vec3(pitchDegrees, 0, 0));
}

void Meadow(const Vec4& colour, float halfWidth) {
    using platform::Mesh;
    const float side = 60;
    Mesh m;
    m.Append(Mesh::Plane({side, 400}, colour), Translate({-halfWidth - side / 2, -0.05f, 180}));
    m.Append(Mesh::Plane({side, 400}, colour), Translate({halfWidth + side / 2, -0.05f, 180}));
    MeshObject("Meadow", nullptr, platform::Meshes::Add(std::move(m.Named("FieldMeadow"))),
               Vec3(0));
}

platform::ParticleSystem* Puff(platform::SceneObject* owner, const Vec4& colour, int count,
                               float speed, float size) {
    auto* ps = owner->AddComponent<platform::ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 0.3f;
    ps->main.startLifetime = platform::MinMaxFloat(0.4f, 0.7f);
    ps->main.startSpeed = platform::MinMaxFloat(speed * 0.6f, speed);
    ps->main.startSize = platform::MinMaxFloat(size * 0.6f, size);
    ps->main.startColor = platform::MinMaxColor(colour);
    ps->main.gravityModifier = 0.6f;
    ps->main.maxParticles = count * 3;
    ps->main.simulationSpace = platform::ParticleSimulationSpace::World;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back({0, count});
    ps->shape.shapeType = platform::ParticleShapeType::Cone;
    ps->shape.radius = 0.4f;
    ps->shape.angle = 35;
    return ps;
}

}  // namespace content::field
