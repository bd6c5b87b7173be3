// A rigid body: makes its object (and the colliders on it and below it that have no body of their
// own) move under velocity, gravity and drag, and rest on solid colliders. The physics world moves
// it once per physics step. Kinematic bodies are moved only by MovePosition / MoveRotation or by
// their transform; they push nothing and are pushed by nothing.
// Units: world units, seconds, kilograms; angular velocity in radians per second about world axes.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

enum class ForceMode {
    Force,           // mass-scaled, applied over the next step
    Acceleration,    // applied over the next step, mass ignored
    Impulse,         // mass-scaled, changes the velocity at once
    VelocityChange,  // changes the velocity at once, mass ignored
};

// Axes a body may not move or turn along (world axes). Combine with |.
enum class RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(
        ~static_cast<uint32_t>(a) & static_cast<uint32_t>(RigidbodyConstraints::FreezeAll));
}
constexpr bool Has(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flags)) != 0;
}

class Rigidbody : public Component {
  public:
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    float mass = 1;
    float drag = 0;  // per second: the velocity loses drag × dt of itself each step
    float angularDrag = 0.05f;
    // Coulomb friction against whatever the body touches (two moving bodies use the mean of
    // theirs): a body sliding on the ground loses friction x 9.81 units/s of speed per second.
    float friction = 0.5f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // Drawn smoothly between physics steps: from the end of each frame until the next frame
    // begins, the object shows its pose blended between the last two steps by how far scaled
    // time has gone into the next step (so it moves evenly on 60 Hz frames over 50 Hz steps,
    // one step behind). Frame hooks, physics-step hooks and the physics itself see the stepped
    // pose. Moving the object by its transform still moves it at once.
    bool interpolate = false;

    float speed() const { return glm::length(velocity); }
    // Shorthand for all three rotation freezes.
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);

    // World position and rotation of the body's object (set at once).
    Vec3 position() const { return transform().position(); }
    void SetPosition(const Vec3& p) { transform().SetPosition(p); }
    Quat rotation() const { return transform().rotation(); }
    void SetRotation(const Quat& q) { transform().SetRotation(q); }

    // All three wake the body.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Moves the body to a world position (rotation) during the next physics step.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    // Asleep: at rest with what it touches, not moved by the physics until woken (see
    // PhysicsWorld for what wakes it). Setting the velocity or the transform wakes it too.
    bool IsSleeping() const { return asleep_; }
    void WakeUp();

  protected:
    void OnEnable() final;
    void OnDisable() final;

  private:
    friend class PhysicsWorld;
    // The start of a physics step: pending moves are made and the accumulated forces taken.
    void BeginStep();
    // One (sub-)step of motion: the taken forces, gravity, drag, constraints.
    void Advance(float dt, const Vec3& gravity);

    Vec3 acceleration_{0};      // accumulated for the next step, world units per second squared
    Vec3 stepAcceleration_{0};  // taken by BeginStep for this step's sub-steps
    Vec3 movePosition_{0};
    Quat moveRotation_{1, 0, 0, 0};
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    int index_ = -1;  // place in the world's body list during a step
    // Interpolation: the poses at the start and the end of the last step, the drawn pose.
    Vec3 prevPosition_{0}, stepPosition_{0}, drawnPosition_{0};
    Quat prevRotation_{1, 0, 0, 0}, stepRotation_{1, 0, 0, 0}, drawnRotation_{1, 0, 0, 0};
    bool stepped_ = false;  // stepPosition_ is from a step
    bool drawn_ = false;    // the transform holds the drawn pose
    // Sleep: seconds at rest so far; asleep, and what it fell asleep with (any change wakes it).
    float restTime_ = 0;
    bool asleep_ = false;
    uint64_t sleepStamp_ = 0;  // transform chain stamp
    Vec3 sleepGravity_{0};
    bool sleepUseGravity_ = false, sleepKinematic_ = false;
    RigidbodyConstraints sleepConstraints_ = RigidbodyConstraints::None;
};

}  // namespace platform
