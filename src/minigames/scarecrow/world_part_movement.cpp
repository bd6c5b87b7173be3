#include "minigames/scarecrow/world_part_movement.h"

#include <algorithm>
#include <limits>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/drag_drop_detector.h"
#include "minigames/scarecrow/world_part.h"
#include "platform/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/tween/ease.h"
#include "platform/tween/tweens.h"
#include "shared/player_choices.h"

namespace {
using platform::Vec3;

constexpr float kPickupSeconds = 0.2f;
// Held a touch askew: Euler (0, 0, 1) degrees.
platform::Quat kDraggedRotation() {
    return glm::angleAxis(glm::radians(1.0f), Vec3(0, 0, 1));
}
constexpr float kFlySeconds = 0.3f;
constexpr float kShakeSeconds = 0.4f;
constexpr float kShakeStrength = 0.2f;
constexpr int kShakeVibrato = 2;
constexpr float kShakeRandomness = 90;
constexpr float kScatterSeconds = 1;
constexpr float kFloor = 1;        // lowest world y of a loose part
constexpr float kMaxSpeed = 10;    // a faster body is slowed ...
constexpr float kSlowedSpeed = 1;  // ... to this speed at once
constexpr float kScatterTop = 5;   // scattered parts start between kFloor and this height

// The depth of the play plane in front of the main camera.
float PlayDepth() {
    const LevelManager* level = LevelManager::Instance.get();
    return level ? level->distanceToCamera() : 0.0f;
}
}  // namespace

void ASE_WorldPart_Movement::OnCreate() {
    collider = GetComponent<platform::Collider>();
    rigidBody = GetComponent<platform::Rigidbody>();
    worldPart = GetComponent<ASE_WorldPart>();
    SubscribeUntilDisable(DragDropDetector::OnStartDrag, &ASE_WorldPart_Movement::StartDrag);
    SubscribeUntilDisable(DragDropDetector::OnFinishedtDrag, &ASE_WorldPart_Movement::Release);
    SubscribeUntilDisable(ASE_ScarecrowPart::OnPartCreated, &ASE_WorldPart_Movement::FindTarget);
    SubscribeUntilDisable(UIManager::OnLevelReset, &ASE_WorldPart_Movement::Scatter);
}

float ASE_WorldPart_Movement::SnapDistanceFor(float first, float perRun, int completedRuns,
                                              float floor) {
    const float n = static_cast<float>(std::max(0, completedRuns));
    const float scaled = std::clamp(first - perRun * first * n, 0.0f, first);
    return std::max(scaled, std::min(floor, first));
}

void ASE_WorldPart_Movement::OnStart() {
    // A finger's width: a fraction of the first play's distance, and the pixel floor seen at the
    // play plane (the larger of the two; never more than the first play's distance).
    float floor = minSnapFraction * maxSnapDistance;
    if (const platform::Camera* cam = platform::Camera::main()) {
        const float w = static_cast<float>(platform::Screen::width());
        const float h = static_cast<float>(platform::Screen::height());
        const float px = minSnapPixels * w / 1080.0f;
        const Vec3 a = cam->ScreenToWorldPoint(Vec3(0.5f * w, 0.5f * h, PlayDepth()));
        const Vec3 b = cam->ScreenToWorldPoint(Vec3(0.5f * w + px, 0.5f * h, PlayDepth()));
        floor = std::max(floor, glm::length(b - a));
    }
    maxSnapDistance = SnapDistanceFor(maxSnapDistance, difficultByLevel,
                                      LevelManager::timesLevelCompleted, floor);

    minMaxXZ.zDistance = maxZ;
    if (const platform::Camera* cam = platform::Camera::main()) {
        minMaxXZ = BoundsInView(*cam, PlayDepth(), maxZ);
    } else {
        // Nothing to keep in view: no bound across.
        const float far = std::numeric_limits<float>::max();
        minMaxXZ.left = Vec3(-far, 0, 0);
        minMaxXZ.right = Vec3(far, 0, 0);
    }
}

PosRect ASE_WorldPart_Movement::BoundsInView(const platform::Camera& camera, float depth,
                                             float maxZ) {
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    PosRect box;
    box.left = camera.ScreenToWorldPoint(Vec3(0.1f * w, h, depth));
    box.right = camera.ScreenToWorldPoint(Vec3(0.9f * w, h, depth));
    box.zDistance = maxZ;
    return box;
}

void ASE_WorldPart_Movement::FindTarget(PartType kind, platform::SceneObject* part) {
    if (worldPart && kind == worldPart->partType) scarecrowPartRef = part;
}

Vec3 ASE_WorldPart_Movement::FingerWorldPoint() const {
    const platform::Camera* cam = platform::Camera::main();
    const DragDropDetector* detector = dragDropDetector.get();
    if (!cam || !detector) return transform().position();
    const Vec3& p = detector->pos();
    return cam->ScreenToWorldPoint(Vec3(p.x, p.y, PlayDepth()));
}

void ASE_WorldPart_Movement::StartDrag(platform::SceneObject* touched, DragDropDetector* detector) {
    const LevelManager* level = LevelManager::Instance.get();
    if (!level || !level->IsLevelStarted() || touched != gameObject()) return;
    // A part on its way onto the scarecrow, or sitting there, stays put.
    if (correctAnimRunning || (worldPart && worldPart->isPlaced)) return;
    if (collider) collider->SetEnabled(false);
    dragDropDetector = detector;

    // The pick-up's turn and glide run in OnUpdate on the default ease (no tween to make per drag).
    pickupFrom_ = transform().position();
    pickupRotation_ = transform().rotation();
    pickupElapsed_ = 0;

    if (platform::Rigidbody* body = rigidBody.get()) {
        body->SetFreezeRotation(true);
        body->useGravity = false;
        body->velocity = Vec3(0);
        body->angularVelocity = Vec3(0);
    }
}

void ASE_WorldPart_Movement::OnUpdate() {
    platform::Rigidbody* body = rigidBody.get();
    if (dragged()) {
        const Vec3 finger = HeldPoint();
        if (pickupElapsed_ < kPickupSeconds) {
            pickupElapsed_ = std::min(kPickupSeconds, pickupElapsed_ + platform::Time::deltaTime());
            const float t = platform::tween::Evaluate(platform::tween::DefaultEase(),
                                                      pickupElapsed_ / kPickupSeconds);
            transform().SetPosition(glm::mix(pickupFrom_, finger, t));
            transform().SetRotation(glm::slerp(pickupRotation_, kDraggedRotation(), t));
        } else {
            transform().SetPosition(finger);
        }
        if (body) body->velocity = Vec3(0);
    }
    KeepInBounds();
    if (body && body->speed() > kMaxSpeed)
        body->velocity = glm::normalize(body->velocity) * kSlowedSpeed;
}

void ASE_WorldPart_Movement::KeepInBounds() {
    Vec3 p = transform().position();
    const Vec3 before = p;
    if (p.y <= kFloor) p.y = kFloor;
    if (p.x <= minMaxXZ.left.x)
        p.x = minMaxXZ.left.x;
    else if (p.x >= minMaxXZ.right.x)
        p.x = minMaxXZ.right.x;
    if (p.z >= minMaxXZ.zDistance)
        p.z = minMaxXZ.zDistance;
    else if (p.z <= -minMaxXZ.zDistance)
        p.z = -minMaxXZ.zDistance;
    if (p != before) transform().SetPosition(p);
}

void ASE_WorldPart_Movement::Release() {
    // On the scarecrow also after the level's end has cleared isPlaced: the win panel's buttons
    // are lifts too, and the dressed scarecrow stays dressed until a reset scatters the parts.
    const bool placed = onScarecrow_ || (worldPart && worldPart->isPlaced);
    // A part let go while it still glides to the finger (a drag quicker than the 0.2 s pick-up)
    // is judged where the finger lifted, and ends its glide there: a drag ends where the finger
    // does, however fast it was and whatever the frame rate.
    if (dragged() && !placed && !correctAnimRunning && pickupElapsed_ < kPickupSeconds) {
        pickupElapsed_ = kPickupSeconds;
        transform().SetPosition(HeldPoint());
        transform().SetRotation(kDraggedRotation());
        KeepInBounds();
    }
    platform::SceneObject* target = scarecrowPartRef.get();
    // A part already on its way or in its place does not snap a second time.
    if (target && !placed && !correctAnimRunning) {
        const Vec3 p = transform().position();
        const Vec3 t = target->transform().position();
        const float d = glm::length(platform::Vec2(p.x - t.x, p.y - t.y));
        if (d <= maxSnapDistance) {
            SnapOnto(target);
            dragDropDetector = nullptr;
            return;
        }
    }
    if (!placed && !correctAnimRunning) Drop();
    dragDropDetector = nullptr;
}

void ASE_WorldPart_Movement::SnapOnto(platform::SceneObject* target) {
    pickupElapsed_ = kPickupSeconds;
    correctAnimRunning = true;
    if (collider) collider->SetEnabled(false);
    // It stays where it lands: no gravity, no spin (a part snapped while lying had both).
    if (platform::Rigidbody* body = rigidBody.get()) {
        body->SetFreezeRotation(true);
        body->useGravity = false;
        body->velocity = Vec3(0);
        body->angularVelocity = Vec3(0);
    }
    platform::tween::NewSequence()
        .Append(platform::tween::Move(gameObject(), target->transform().position(), kFlySeconds))
        // With reduced motion the shake keeps its time (and its random draws), not its strength.
        .Append(platform::tween::ShakeScale(gameObject(), kShakeSeconds,
                                            PlayerChoices::ReducedMotion() ? 0.0f : kShakeStrength,
                                            kShakeVibrato, kShakeRandomness, true))
        .OnComplete([this] {
            correctAnimRunning = false;
            onScarecrow_ = true;
            if (ASE_WorldPart* part = worldPart.get()) part->Place();
        })
        .SetLink(this);
    if (auto* old = target->GetComponent<ASE_ScarecrowPart>()) old->WorldPartHitAnim();
}

void ASE_WorldPart_Movement::Drop() {
    if (collider) collider->SetEnabled(true);
    if (platform::Rigidbody* body = rigidBody.get()) {
        body->SetFreezeRotation(false);
        body->useGravity = true;
    }
}

void ASE_WorldPart_Movement::Scatter() {
    platform::tween::KillTweens(gameObject());
    onScarecrow_ = false;
    pickupElapsed_ = kPickupSeconds;
    correctAnimRunning = false;
    // Carried to its new place, then let go.
    if (collider) collider->SetEnabled(false);
    if (platform::Rigidbody* body = rigidBody.get()) {
        body->useGravity = false;
        body->velocity = Vec3(0);
    }
    const Vec3 to(platform::Random::Range(minMaxXZ.left.x, minMaxXZ.right.x),
                  platform::Random::Range(kFloor, kScatterTop),
                  platform::Random::Range(-minMaxXZ.zDistance, minMaxXZ.zDistance));
    platform::tween::Move(gameObject(), to, kScatterSeconds).SetLink(this).OnComplete([this] {
        Drop();
        dragDropDetector = nullptr;
    });
}
