/*
 * Integrates a body's motion in two phases. Between steps, callers add forces and request moves,
 * which are stored as pending state; BeginStep then makes the moves and takes the summed
 * acceleration, and Advance integrates from what was taken. Because BeginStep empties the
 * accumulator, a force added later counts towards the following step, however many sub-steps
 * Advance runs. Enabling and disabling enter the body in the physics world and remove it.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>
#include <string>

#include "platform/check.h"
#include "platform/physics/physics_world.h"

namespace platform {
namespace {
// Floor for the divisor in AddForce, so a mass of zero or less cannot divide by zero or turn the
// force around.
constexpr float kMinMass = 1e-6f;

void Freeze(Vec3& v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
            RigidbodyConstraints z) {
    if (Has(c, x)) v.x = 0;
    if (Has(c, y)) v.y = 0;
    if (Has(c, z)) v.z = 0;
}
}  // namespace

bool Rigidbody::freezeRotation() const {
    // Compares with the full mask because Has is true for a single shared bit; a body frozen about
    // X alone must give false here.
    return (constraints & RigidbodyConstraints::FreezeRotation) ==
           RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    constraints = freeze ? constraints | RigidbodyConstraints::FreezeRotation
                         : constraints & ~RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::WakeUp() {
    asleep_ = false;
    restTime_ = 0;
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    PLATFORM_DEBUG_CHECK(IsFinite(force), "physics: AddForce on \"" + gameObject()->name +
                                              "\" of a force that is not a number");
    PLATFORM_DEBUG_CHECK(!destroyed(),
                         "physics: AddForce on \"" + gameObject()->name + "\", which is destroyed");
    // Kinematic bodies drop the force before WakeUp, so pushing one does not wake it.
    if (isKinematic) return;
    WakeUp();
    float m = std::max(mass, kMinMass);
    switch (mode) {
        case ForceMode::Force:
            // Calls before a step add up. A force of 10 on mass 2 adds an acceleration of 5, which
            // is a speed of 0.1 after 0.02 s; as an Impulse it adds 5 at once.
            acceleration_ += force / m;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / m;
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::MovePosition(const Vec3& p) {
    PLATFORM_DEBUG_CHECK(IsFinite(p), "physics: MovePosition of \"" + gameObject()->name +
                                          "\" to a position that is not a number");
    PLATFORM_DEBUG_CHECK(!destroyed(), "physics: MovePosition of \"" + gameObject()->name +
                                           "\", which is destroyed");
    // A second call before the step replaces the first target.
    movePosition_ = p;
    hasMovePosition_ = true;
    WakeUp();
}

void Rigidbody::MoveRotation(const Quat& q) {
    PLATFORM_DEBUG_CHECK(
        IsFinite(q) && glm::dot(q, q) > 0,
        "physics: MoveRotation of \"" + gameObject()->name + "\" to a rotation that is not one");
    PLATFORM_DEBUG_CHECK(!destroyed(), "physics: MoveRotation of \"" + gameObject()->name +
                                           "\", which is destroyed");
    moveRotation_ = q;
    hasMoveRotation_ = true;
    WakeUp();
}

void Rigidbody::OnEnable() {
    WakeUp();
    PhysicsWorld::Get().AddBody(this);
}
void Rigidbody::OnDisable() {
    PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::BeginStep() {
    Transform& t = transform();
    if (hasMovePosition_) t.SetPosition(movePosition_);
    if (hasMoveRotation_) t.SetRotation(moveRotation_);
    hasMovePosition_ = hasMoveRotation_ = false;
    // Forces gathered before a body became kinematic are discarded here, not saved for later.
    stepAcceleration_ = isKinematic ? Vec3(0) : acceleration_;
    acceleration_ = Vec3(0);
}

void Rigidbody::Advance(float dt, const Vec3& gravity) {
    using C = RigidbodyConstraints;
    if (isKinematic) return;
    Transform& t = transform();
    Vec3 acceleration = stepAcceleration_;

    if (useGravity) acceleration += gravity;
    velocity += acceleration * dt;
    // With drag 2 and dt 0.02 the velocity keeps 0.96 of itself. The floor of 0 stops a large drag
    // × dt from reversing the motion.
    velocity *= std::max(0.0f, 1.0f - drag * dt);
    // Freezing after forces and drag clears the stored velocity too, so nothing builds up along a
    // frozen axis.
    Freeze(velocity, constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    if (velocity != Vec3(0)) t.SetPosition(t.position() + velocity * dt);

    angularVelocity *= std::max(0.0f, 1.0f - angularDrag * dt);
    Freeze(angularVelocity, constraints, C::FreezeRotationX, C::FreezeRotationY,
           C::FreezeRotationZ);
    float turn = glm::length(angularVelocity) * dt;
    // A zero angular velocity has no axis to normalize, hence the guard. Multiplying on the left
    // turns the body about world axes.
    if (turn > 0)
        t.SetRotation(glm::angleAxis(turn, glm::normalize(angularVelocity)) * t.rotation());
}

}  // namespace platform
