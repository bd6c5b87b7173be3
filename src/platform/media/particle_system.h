// Particle systems: emitters of short-lived billboards (sparkles, dust, milk drops, confetti).
// The system keeps every live particle's position, velocity, colour, size and age for a renderer
// and simulates them itself on scaled time (a time scale of 0 freezes them), in the media
// system's late-update step.
//
// Life of a system: Play starts a cycle of `main.duration` seconds during which it emits (rate
// over time plus bursts at given times); a looping system starts the next cycle at once, a
// non-looping one stops emitting at the end of its cycle and stops playing when its last particle
// has died. Stop ends emission (live particles fly on and die out, or are cleared at once);
// Pause freezes everything. Particles live on whether or not the system plays: Emit adds
// particles at any time.
//
// Randomness (start values, shape positions) comes from the system's own generator, seeded from
// the game's random generator when the system is constructed, so a seeded game is repeatable and
// particles never disturb the game's own draws.
//
// Shapes emit in the system's local frame, forward along +z: a cone opens around +z, a hemisphere
// is the +z half of a sphere, a circle lies in the x-y plane, an edge runs along x and emits
// along +y, a box emits along +z. Units: world units, seconds, degrees.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/media/live_list.h"

namespace platform {

// A value that is either a constant or drawn uniformly between two constants per particle.
struct MinMaxFloat {
    enum class Mode { Constant, RandomBetweenTwoConstants };
    Mode mode = Mode::Constant;
    float constantMin = 0;
    float constantMax = 0;

    MinMaxFloat() = default;
    MinMaxFloat(float constant)  // NOLINT: a plain number is a constant
        : constantMin(constant), constantMax(constant) {}
    MinMaxFloat(float min, float max)
        : mode(Mode::RandomBetweenTwoConstants), constantMin(min), constantMax(max) {}

    // The constant (for a random range, its upper end).
    float constant() const { return constantMax; }
    // The value for a uniform draw t in [0, 1].
    float Evaluate(float t) const {
        return mode == Mode::Constant ? constantMax : Lerp(constantMin, constantMax, t);
    }
};

// A colour (RGBA, 0..1) that is either constant or drawn between two colours per particle.
struct MinMaxColor {
    enum class Mode { Color, RandomBetweenTwoColors };
    Mode mode = Mode::Color;
    Vec4 colorMin{1, 1, 1, 1};
    Vec4 colorMax{1, 1, 1, 1};

    MinMaxColor() = default;
    MinMaxColor(const Vec4& color) : colorMin(color), colorMax(color) {}  // NOLINT
    MinMaxColor(const Vec4& a, const Vec4& b)
        : mode(Mode::RandomBetweenTwoColors), colorMin(a), colorMax(b) {}
    const Vec4& color() const { return colorMax; }
    Vec4 Evaluate(float t) const {
        return mode == Mode::Color ? colorMax : colorMin + (colorMax - colorMin) * t;
    }
};

enum class ParticleSimulationSpace {
    Local,  // particles move with the system's object (positions in its local frame)
    World,  // particles stay where they were emitted (positions in world space)
};

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };

struct ParticleMainModule {
    float duration = 5.0f;  // seconds of one emission cycle
    bool loop = true;
    MinMaxFloat startLifetime{5.0f};  // seconds
    MinMaxFloat startSpeed{5.0f};     // units per second along the shape's direction
    MinMaxFloat startSize{1.0f};      // billboard size in units
    MinMaxColor startColor{};
    float gravityModifier = 0.0f;  // multiples of 9.81 units/s^2, pulling along world -y
    int maxParticles = 1000;       // emission beyond this many live particles is dropped
    bool playOnAwake = true;       // play whenever the system is enabled
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
};

struct ParticleShapeModule {
    bool enabled = true;  // disabled: emit from the origin along +z
    ParticleShapeType shapeType = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;    // cone half-angle, degrees
    Vec3 boxSize{1, 1, 1};  // box edges
};

struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;  // units per second, in the simulation space
    Vec4 color;
    float size = 1;
    float age = 0;       // seconds since emission
    float lifetime = 1;  // seconds it lives
};

class ParticleSystem : public Component {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    // The id of the picture each particle's billboard shows, tinted by its colour (0: a soft
    // disc).
    uint32_t pictureId = 0;

    // "withChildren" means this system and every system on its active descendants.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, whatever the state.
    void Emit(int count);

    // Started and neither stopped nor paused; a finished non-looping system stays playing until
    // its last particle has died.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Still in an emission cycle (not stopped, paused or finished).
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Has live particles or will emit more (this system, and its children when asked).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }

    // Live particles, in no particular order, for a renderer.
    const std::vector<Particle>& particles() const { return particles_; }
    // World position of a particle of this system.
    Vec3 WorldPosition(const Particle& p) const;

    static LiveList<ParticleSystem>& All() { return LiveList<ParticleSystem>::Get(); }

  protected:
    void OnEnable() override;

  private:
    friend class MediaSystem;
    template <class F>
    void ForSystems(bool withChildren, F&& f);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void Step(float dt);
    void EmitSegment(double from, double to, bool inclusiveEnd);
    void EmitOne();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    double time_ = 0;       // seconds into the cycle
    double rateCarry_ = 0;  // fractional particles owed by the rate
    uint32_t rng_ = 1;
};

}  // namespace platform
