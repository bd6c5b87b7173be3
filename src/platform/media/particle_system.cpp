/*
 * Simulates particle systems and decides when new particles are born. Each frame the media system
 * calls Step, which ages and moves the live particles, then hands the stretch of cycle time just
 * passed to EmitSegment; that turns rate and bursts into Emit calls, and EmitOne builds each
 * particle. The public controls mostly just set the playing, emitting and paused flags that Step
 * reads. The constructor adds the system to the live list that the media system walks, and the
 * destructor takes it out.
 */
#include "platform/media/particle_system.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/check.h"
#include "platform/media/media_system.h"
#include "platform/random.h"
#include "platform/scene_object.h"

namespace platform {
namespace {
constexpr int kMaxReserved = 512;  // particles reserved up front at most
// Cycle times and ages compare with a small tolerance so that N frames of 1/60 s reliably reach
// N/60 s.
constexpr double kEpsilon = 1e-5;
constexpr float kGravity = 9.81f;  // units per second squared
constexpr float kTwoPi = 6.2831853f;
constexpr int kMaxCyclesPerStep = 64;  // a huge frame on a tiny cycle does not loop forever
}  // namespace

ParticleSystem::ParticleSystem() {
    MediaSystem::Ensure();
    All().Add(this);
    rng_ = static_cast<uint32_t>(Random::Engine()());
    // Xorshift maps zero to zero, so a zero seed would make every later draw 0.
    if (rng_ == 0) rng_ = 0x9e3779b9u;
}

ParticleSystem::~ParticleSystem() {
    All().Remove(this);
}

// Dropping the low 8 bits leaves a 24-bit integer, which a float holds exactly. The divisor is
// 2^24 - 1, so both 0 and 1 can come up.
float ParticleSystem::Random01() {  // xorshift32, 24 bits onto [0, 1]
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777215.0f);
}

// Calls f on this system first, then on the others found in the subtree walk. Skipping `this`
// there keeps f from running on it twice.
template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    gameObject()->VisitSubtree(false, [&](const SceneObject& o) {
        for (const auto& c : o.components())
            if (auto* ps = ComponentCast<ParticleSystem>(c.get()); ps && ps != this) f(*ps);
        return true;
    });
}

void ParticleSystem::OnEnable() {
    // Room for the particles a play keeps alive at once (the steady rate over the longest
    // lifetime plus the bursts), made when the system comes alive rather than in small steps
    // while it plays.
    if (particles_.capacity() == 0) {
        // Taking the larger end also covers a range whose two constants were given in reverse.
        const float life = std::max(main.startLifetime.constantMin, main.startLifetime.constantMax);
        double live =
            std::max(0.0f, emission.rateOverTime) * static_cast<double>(std::max(0.0f, life));
        for (const ParticleBurst& b : emission.bursts) live += std::max(0, b.count);
        const double cap = std::min(main.maxParticles, kMaxReserved);
        // With the default settings, 10 per second over 5 s gives 50 live particles, so 50 * 1.25
        // + 8 = 70.5 reserves room for 70. The inner max keeps the clamp's bounds in order when
        // maxParticles is below 8.
        particles_.reserve(
            static_cast<size_t>(std::clamp(live * 1.25 + 8.0, 8.0, std::max(cap, 8.0))));
    }
    if (main.playOnAwake) PlaySelf();
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& ps) { ps.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

// Resumes a paused run without touching its time, ignores a system already playing, and otherwise
// starts a new cycle at 0. A one-shot whose last particles are still alive counts as playing, so
// Play does not restart it yet. Particles left from an earlier run are kept.
void ParticleSystem::PlaySelf() {
    if (paused_) {
        paused_ = false;
        if (playing_) return;  // resumes where it was
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    emitting_ = false;
    // Step does nothing while paused, so the flag must go for the remaining particles to fly on
    // and die out.
    paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Tests the raw emitting_ flag, so a system paused in mid-cycle still counts as alive.
    auto alive = [](const ParticleSystem& ps) { return ps.emitting_ || !ps.particles_.empty(); };
    if (alive(*this)) return true;
    if (!withChildren) return false;
    bool any = false;
    gameObject()->VisitSubtree(false, [&](const SceneObject& o) {
        for (const auto& c : o.components())
            if (auto* ps = ComponentCast<const ParticleSystem>(c.get()); ps && alive(*ps))
                any = true;
        // Returning false ends the walk at the first live system.
        return !any;
    });
    return any;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSimulationSpace::World) return p.position;
    return transform().TransformPoint(p.position);
}

// Skips the emission.enabled test and the play flags, but EmitOne still drops whatever goes past
// maxParticles.
void ParticleSystem::Emit(int count) {
    PLATFORM_DEBUG_CHECK(count >= 0, "particles: Emit(" + std::to_string(count) + ") on \"" +
                                         gameObject()->name + "\"");
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    // These defaults serve a disabled shape; the box also keeps this direction and sets only the
    // position.
    Vec3 pos(0, 0, 0), dir(0, 0, 1);
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleShapeType::Sphere:
            case ParticleShapeType::Hemisphere: {
                // A uniform height and a uniform angle give directions spread evenly over the
                // sphere. The cube root then fills the volume evenly: a draw of 0.125 lands at
                // half the radius, which encloses one eighth of the ball.
                float z = 2.0f * Random01() - 1.0f;
                float phi = kTwoPi * Random01();
                float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
                if (shape.shapeType == ParticleShapeType::Hemisphere) z = std::fabs(z);
                dir = Vec3(r * std::cos(phi), r * std::sin(phi), z);
                pos = dir * (shape.radius * std::cbrt(Random01()));
                break;
            }
            case ParticleShapeType::Cone: {
                // From the base disc, tilting outwards with the distance from the axis.
                float phi = kTwoPi * Random01();
                // The square root spreads points evenly over the disc's area. A draw of 0.25 gives
                // half the radius and, with a 25 degree angle, a tilt of 12.5 degrees.
                float fraction = std::sqrt(Random01());
                float tilt = glm::radians(shape.angle) * fraction;
                Vec3 radial(std::cos(phi), std::sin(phi), 0);
                pos = radial * (shape.radius * fraction);
                dir = Vec3(radial.x * std::sin(tilt), radial.y * std::sin(tilt), std::cos(tilt));
                break;
            }
            case ParticleShapeType::Box: {
                float x = Random01() - 0.5f, y = Random01() - 0.5f, z = Random01() - 0.5f;
                pos = Vec3(x, y, z) * shape.boxSize;
                break;
            }
            case ParticleShapeType::Circle: {
                float phi = kTwoPi * Random01();
                Vec3 radial(std::cos(phi), std::sin(phi), 0);
                pos = radial * (shape.radius * std::sqrt(Random01()));
                dir = radial;
                break;
            }
            case ParticleShapeType::Edge:
                pos = Vec3((2.0f * Random01() - 1.0f) * shape.radius, 0, 0);
                dir = Vec3(0, 1, 0);
                break;
        }
    }
    Particle p;
    p.position = pos;
    // Each property takes its own draw, even when it is constant, so changing a constant to a
    // range does not shift the random sequence for the rest.
    p.velocity = dir * main.startSpeed.Evaluate(Random01());
    p.size = main.startSize.Evaluate(Random01());
    p.lifetime = main.startLifetime.Evaluate(Random01());
    p.color = main.startColor.Evaluate(Random01());
    // World-space particles are converted once, at birth, and no longer follow the object. The
    // velocity is only rotated, so the object's scale does not change the speed.
    if (main.simulationSpace == ParticleSimulationSpace::World) {
        const Transform& t = transform();
        p.position = t.TransformPoint(p.position);
        p.velocity = t.rotation() * p.velocity;
    }
    particles_.push_back(p);
}

void ParticleSystem::EmitSegment(double from, double to, bool inclusiveEnd) {
    if (!emission.enabled) return;
    // Fractions carry over between frames: at 10 per second and 60 frames per second each frame
    // adds about 0.167, so one particle appears every sixth frame. The small tolerance keeps
    // rounding from delaying it by a frame.
    rateCarry_ += static_cast<double>(std::max(0.0f, emission.rateOverTime)) * (to - from);
    int n = static_cast<int>(std::floor(rateCarry_ + 1e-6));
    if (n > 0) {
        rateCarry_ -= n;
        Emit(n);
    }
    // Consecutive segments cover [from - e, to - e) without gaps or overlaps, so each burst
    // fires once per cycle even when frame ends land a hair either side of its time.
    for (const ParticleBurst& b : emission.bursts) {
        double t = b.time;
        // A burst at 0.5 s with a frame ending at 0.500005 waits for the next segment, whose
        // window opens at 0.499995.
        bool inside =
            t >= from - kEpsilon && (inclusiveEnd ? t <= to + kEpsilon : t < to - kEpsilon);
        if (inside) Emit(b.count);
    }
}

// Old particles move before new ones are emitted, so a newborn spends its first frame at its birth
// position with age 0.
void ParticleSystem::Step(float dt) {
    if (paused_ || dt <= 0) return;

    // Age and move the live particles; the dead are swapped out.
    Vec3 gravity(0, -kGravity * main.gravityModifier, 0);
    // Gravity points along world -y, so local-space particles need it turned into the object's
    // frame.
    if (main.simulationSpace == ParticleSimulationSpace::Local && main.gravityModifier != 0)
        gravity = glm::inverse(transform().rotation()) * gravity;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age + kEpsilon >= p.lifetime) {
            // The last particle takes this slot and i stays put, so the moved one is still aged in
            // this pass.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }

    if (emitting_) {
        const double duration = std::max(static_cast<double>(main.duration), 1e-3);
        double from = time_, to = time_ + dt;
        if (main.loop) {
            // With a duration of 1, a time of 0.9 and a dt of 0.25, this emits for 0.9 to 1 and
            // leaves 0.15 for the new cycle.
            for (int cycles = 0; to >= duration - kEpsilon && cycles < kMaxCyclesPerStep;
                 ++cycles) {
                EmitSegment(from, duration, false);
                from = 0;
                to -= duration;
            }
            // The tolerance can leave `to` just below 0, and stopping at the cycle limit can leave
            // it above the duration; that excess time is dropped.
            to = std::clamp(to, 0.0, duration);
            EmitSegment(from, to, false);
            time_ = to;
        } else if (to >= duration - kEpsilon) {
            // No cycle follows, so the end is inclusive and a burst set exactly at the duration
            // still fires.
            EmitSegment(from, duration, true);
            time_ = duration;
            emitting_ = false;
        } else {
            EmitSegment(from, to, false);
            time_ = to;
        }
    }

    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;  // finished
}

}  // namespace platform
