/*
 * Checks particle systems by their live counts, playback state and start values after a known
 * number of frames at 60 per second. The tests take a stopped system from the fixture, set
 * emission and start values, start it with Play or Emit and step the game. isEmitting tells
 * whether new particles may come, isPlaying follows playback, and IsAlive stays true while the
 * system emits or has particles left. Tests that repeat a setup reset the runtime and seed the
 * random generator before each run.
 */
#include "platform/media/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;
using testing_support::RuntimeTest;

namespace {
class ParticleTest : public RuntimeTest {
  protected:
    // Gives a stopped system with emission rate 0, a looping 5 s cycle and a 1 s lifetime, so that
    // particles come from what a test adds. A parent puts the new object below another system, for
    // calls that reach children.
    ParticleSystem* System(const std::string& name = "Fx", SceneObject* parent = nullptr) {
        auto* ps = rt().CreateObject(name, parent)->AddComponent<ParticleSystem>();
        ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);  // undo playOnAwake
        ps->main.loop = true;
        ps->main.duration = 5;
        ps->main.startLifetime = 1.0f;
        ps->emission.rateOverTime = 0;
        return ps;
    }
};
}  // namespace

TEST_F(ParticleTest, RateAndBurstsGiveExpectedLiveCounts) {
    // (rate, bursts, lifetime) -> live count after N frames.
    struct Case {
        float rate;
        std::vector<ParticleBurst> bursts;
        float lifetime;
        std::vector<std::pair<int, int>> framesToCount;
    };
    // At rate 10 a particle appears every 6 frames, and with a 1 s lifetime the count levels off
    // at 10. A burst fires in the frame after its time is reached: the one at 1.0 s shows in frame
    // 61 and, living 30 frames, is gone in frame 91. A cycle of 300 frames brings a burst at 0
    // back in frame 301.
    const Case cases[] = {
        {10, {}, 1.0f, {{5, 0}, {6, 1}, {30, 5}, {120, 10}, {600, 10}}},
        {0, {{0, 20}, {1.0f, 5}}, 0.5f, {{1, 20}, {30, 20}, {31, 0}, {60, 0}, {61, 5}, {91, 0}}},
        // Loops restart the bursts every cycle (duration 5 s).
        {0, {{0, 3}}, 0.5f, {{1, 3}, {299, 0}, {301, 3}}},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        Random::Seed(7);
        ParticleSystem* ps = System();
        ps->emission.rateOverTime = c.rate;
        ps->emission.bursts = c.bursts;
        ps->main.startLifetime = c.lifetime;
        ps->Play();
        int frame = 0;
        for (auto [until, count] : c.framesToCount) {
            // The table counts frames from the start of play, so each step runs just the
            // difference from the previous check.
            Frames(until - frame);
            frame = until;
            EXPECT_EQ(ps->particleCount(), count) << "rate " << c.rate << " frame " << frame;
        }
    }
}

TEST_F(ParticleTest, NonLoopingSystemFinishesWhenItsParticlesHaveDied) {
    ParticleSystem* ps = System();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = 0.5f;
    // The burst fires in frame 55 and its particles live 30 frames. At frame 60 emission is over,
    // but the 4 particles keep isPlaying true; by frame 90 they are gone and playback has ended.
    ps->emission.bursts = {{0.9f, 4}};
    ps->Play();
    Frames(60);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 4);
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, StopEmittingLetsParticlesDieOut) {
    ParticleSystem* ps = System();
    ps->emission.rateOverTime = 30;
    ps->Play();
    Frames(60);
    int before = ps->particleCount();
    EXPECT_GT(before, 20);
    // Unlike a system that has run out its duration, one stopped by a call reports isPlaying false
    // at once, though its remaining particles still count for IsAlive.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_FALSE(ps->isPlaying());
    int frames = 0;
    // The newest particles have almost their full 1 s left, about 60 frames. The limit of 120 ends
    // the loop even if some never die.
    while (ps->particleCount() > 0 && frames < 120) {
        EXPECT_TRUE(ps->IsAlive()) << "alive while particles remain";
        Frames(1);
        ++frames;
        EXPECT_LE(ps->particleCount(), before) << "no new particles after stopping";
    }
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_GT(frames, 50) << "particles lived out their lifetime";
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, ClearEmptiesAndStopAndClearEndsEverything) {
    ParticleSystem* ps = System();
    ps->emission.bursts = {{0, 50}};
    ps->emission.rateOverTime = 10;
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 50);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isEmitting()) << "clearing does not stop emission";
    EXPECT_TRUE(ps->IsAlive());
    // The burst at 0 does not come back before the next cycle, so only the rate adds particles: 13
    // frames at 10 per second come to 2.17, hence 2.
    Frames(12);
    EXPECT_EQ(ps->particleCount(), 2);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, PlayAndAliveReachChildrenOnRequest) {
    ParticleSystem* parent = System("Confetti");
    ParticleSystem* child = System("Sparks", parent->gameObject());
    ParticleSystem* grandchild = System("Glow", child->gameObject());
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    // Stops the parent alone. It has no particles of its own, so it is no longer alive by itself,
    // while its children go on emitting.
    parent->Stop(false);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true)) << "a child still emits";
    parent->Stop();
    EXPECT_FALSE(grandchild->isEmitting());
    EXPECT_FALSE(parent->IsAlive(true));
}

TEST_F(ParticleTest, PauseAndTimeScaleZeroFreezeParticles) {
    ParticleSystem* ps = System();
    ps->emission.bursts = {{0, 5}};
    ps->main.startLifetime = 0.5f;
    ps->Play();
    Frames(1);
    ps->Pause();
    // 60 frames are twice the 0.5 s lifetime, so an unchanged count shows that particles do not
    // age while paused.
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying());
    // Play after Pause resumes instead of restarting: the burst does not fire again, and the
    // particles keep their age, so 30 frames at normal time scale are enough to end them.
    ps->Play();
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(ps->particleCount(), 5);
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, StartValuesAndShapesAreHonouredAndRepeatable) {
    // Returns the particle list by value, so the first result survives the Reset that opens the
    // second run.
    auto run = [&](ParticleShapeType shape) {
        Runtime::Reset();
        Random::Seed(99);
        ParticleSystem* ps = System();
        ps->main.startSize = MinMaxFloat(0.5f, 1.5f);
        ps->main.startSpeed = 2.0f;
        ps->main.maxParticles = 40;
        ps->shape.shapeType = shape;
        ps->shape.radius = 2.0f;
        ps->shape.angle = 30.0f;
        ps->Emit(50);
        return ps->particles();
    };
    for (ParticleShapeType shape :
         {ParticleShapeType::Sphere, ParticleShapeType::Hemisphere, ParticleShapeType::Cone,
          ParticleShapeType::Box, ParticleShapeType::Circle, ParticleShapeType::Edge}) {
        std::vector<Particle> a = run(shape), b = run(shape);
        ASSERT_EQ(a.size(), 40u) << "capped at maxParticles";
        for (size_t i = 0; i < a.size(); ++i) {
            const Particle& p = a[i];
            EXPECT_EQ(p.position, b[i].position) << "same seed, same particles";
            EXPECT_GE(p.size, 0.5f);
            EXPECT_LE(p.size, 1.5f);
            EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
            switch (shape) {
                case ParticleShapeType::Sphere:
                    EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
                    break;
                case ParticleShapeType::Hemisphere:
                    EXPECT_GE(p.position.z, 0.0f);
                    break;
                case ParticleShapeType::Cone:
                    EXPECT_NEAR(p.position.z, 0.0f, 1e-6f);
                    // The z part of the velocity divided by the speed of 2 is the cosine of the
                    // angle to the cone's axis. Staying within 30 degrees means a value of at
                    // least about 0.866.
                    EXPECT_GE(p.velocity.z / 2.0f, std::cos(glm::radians(30.0f)) - 1e-4f);
                    break;
                case ParticleShapeType::Box:
                    EXPECT_LE(std::abs(p.position.x), 0.5f);
                    EXPECT_EQ(p.velocity, Vec3(0, 0, 2));
                    break;
                case ParticleShapeType::Circle:
                    EXPECT_NEAR(p.position.z, 0.0f, 1e-6f);
                    EXPECT_NEAR(p.velocity.z, 0.0f, 1e-6f);
                    break;
                case ParticleShapeType::Edge:
                    EXPECT_LE(std::abs(p.position.x), 2.0f);
                    EXPECT_EQ(p.velocity, Vec3(0, 2, 0));
                    break;
            }
        }
    }
}

TEST_F(ParticleTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    ParticleSystem* local = System("Local");
    ParticleSystem* world = System("World");
    world->main.simulationSpace = ParticleSimulationSpace::World;
    for (ParticleSystem* ps : {local, world}) {
        // Without speed or a shape offset the particle starts exactly on the emitter, so positions
        // can be compared exactly. The emitter moves after Emit: the local particle follows it to
        // x = 10, the world one stays at 0.
        ps->main.startSpeed = 0.0f;
        ps->shape.enabled = false;
        ps->Emit(1);
        ps->transform().SetPosition(Vec3(10, 0, 0));
    }
    EXPECT_EQ(local->WorldPosition(local->particles()[0]), Vec3(10, 0, 0));
    EXPECT_EQ(world->WorldPosition(world->particles()[0]), Vec3(0, 0, 0));
    world->main.gravityModifier = 1.0f;
    Frames(1);
    EXPECT_LT(world->particles()[0].velocity.y, 0.0f) << "gravity pulls down";
}
