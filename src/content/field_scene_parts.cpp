/*
 * Builds the static and scrolling ground, the camera and the particle burst for a field level.
 * Meadow and Underlay place fixed planes at slightly different heights below y = 0, while LeadIn
 * attaches a component that polls the level manager each frame and moves its strip. That component
 * also listens for the level reset, which returns the strip to its starting position. Puff
 * configures an emitter and leaves playing it to the caller.
 */
#include "content/field_scene_parts.h"

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "platform/component.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace content::field {
using platform::Vec3;
using platform::Vec4;

namespace {
// Moves the lead-in along -z with the field while the level runs; a reset puts it back.
class LeadInScroll : public platform::Component {
  public:
    float speed = 5;

  protected:
    void OnCreate() override {
        // Taken before any scrolling, so Reset restores the placement LeadIn gave the object.
        start_ = transform().position();
        SubscribeUntilDisable(UIManager::OnLevelReset, &LeadInScroll::Reset);
    }
    void OnUpdate() override {
        LevelManager* level = LevelManager::Instance.get();
        // With no level manager yet, or before the level starts, the strip stays where it is.
        if (!level || !level->IsLevelStarted()) return;
        transform().SetPosition(transform().position() -
                                Vec3(0, 0, speed * platform::Time::deltaTime()));
    }

  private:
    void Reset() { transform().SetPosition(start_); }
    Vec3 start_{0};
};
}  // namespace

platform::SceneObject* LeadIn(platform::MeshHandle mesh, float speed) {
    platform::SceneObject* o = MeshObject("LeadIn", nullptr, mesh, Vec3(0));
    o->AddComponent<LeadInScroll>()->speed = speed;
    return o;
}

void FieldCamera(const Vec3& position, float pitchDegrees, const Vec4& sky) {
    MainCamera(sky, position, Vec3(pitchDegrees, 0, 0));
}

void Meadow(const Vec4& colour, float halfWidth) {
    using platform::Mesh;
    const float side = 60;
    Mesh m;
    // Planes are centred, so halfWidth 6.2 puts this one's centre at x = -36.2, spanning -66.2 to
    // -6.2, and z from -20 to 380.
    m.Append(Mesh::Plane({side, 400}, colour), Translate({-halfWidth - side / 2, -0.05f, 180}));
    m.Append(Mesh::Plane({side, 400}, colour), Translate({halfWidth + side / 2, -0.05f, 180}));
    MeshObject("Meadow", nullptr, platform::Meshes::Add(std::move(m.Named("FieldMeadow"))),
               Vec3(0));
}

void Underlay(const Vec4& colour, float halfWidth) {
    using platform::Mesh;
    // The extra 0.2 tucks 0.1 under the meadow on each side, leaving no gap at the seam.
    Mesh m = Mesh::Plane({halfWidth * 2 + 0.2f, 440}, colour);
    MeshObject("Underlay", nullptr, platform::Meshes::Add(std::move(m.Named("FieldUnderlay"))),
               Vec3(0, -0.06f, 180));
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
    // Room for three overlapping bursts: a count of 14 allows 42 live particles.
    ps->main.maxParticles = count * 3;
    // Particles already thrown stay behind in the world if the owner moves.
    ps->main.simulationSpace = platform::ParticleSimulationSpace::World;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts.push_back({0, count});
    ps->shape.shapeType = platform::ParticleShapeType::Cone;
    ps->shape.radius = 0.4f;
    ps->shape.angle = 35;
    return ps;
}

}  // namespace content::field
