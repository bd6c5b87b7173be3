#include "minigames/cheese/swirl_machine.h"

#include <cmath>

#include "core/level/level_manager.h"
#include "input/swirl_detector.h"
#include "minigames/cheese/mold.h"
#include "minigames/cheese/mold_manager.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tween/tween.h"
#include "shared/object_pooling.h"
#include "shared/player_choices.h"
#include "shared/vfx_custom_spawn_rate.h"

namespace {
// Extra depth beyond the machine at which the finger's screen point is taken (world units).
constexpr float kDepthBeyondMachine = 3;
// The cheese wheel: growth, and the shake of a correct one.
constexpr float kWheelGrowSeconds = 0.5f;
constexpr float kWheelShakeSeconds = 0.3f;
constexpr float kWheelShakeStrength = 0.3f;
constexpr int kWheelShakeVibrato = 7;
constexpr float kWheelShakeRandomness = 90;
constexpr float kWheelSpinSeconds = 0.5f;
// Local scale a wheel is given back to the pool with.
constexpr float kPooledWheelScale = 0.5f;
constexpr float kRadToDeg = 57.29577951308232f;
}  // namespace

void MTC_SwirlMachine::OnCreate() {
    cheeseWheelPool = GetComponent<ObjectPooling>();
    swirlDetector = GetComponent<SwirlDetector>();
    cheeseeVFX = GetComponent<VFX_CustomSpawnRate>();
    if (platform::Camera* cam = platform::Camera::main())
        cameraDistance =
            transform().position().z - cam->transform().position().z + kDepthBeyondMachine;
    // Heard until first disabled.
    SubscribeUntilDisable(SwirlDetector::OnSwirlStarted, &MTC_SwirlMachine::SwirlStarted);
    SubscribeUntilDisable(SwirlDetector::OnSwirlEnded, &MTC_SwirlMachine::SwirlEnded);
    SubscribeUntilDisable(MTC_MoldManager::OnNewMoldReady, &MTC_SwirlMachine::NewMoldReady);
    SubscribeUntilDisable(MTC_MoldManager::OnLastMoldReset,
                          &MTC_SwirlMachine::ReturnLastCheeseWheel);
    SubscribeUntilDisable(MTC_MoldManager::OnNewMoldSpawning, &MTC_SwirlMachine::MoldLeaving);
    SubscribeUntilDisable(MTC_Mold::OnMoldOverflow, &MTC_SwirlMachine::MoldOverflowed);
}

void MTC_SwirlMachine::OnUpdate() {
    MTC_Mold* mold = currentMold.get();
    if (!mold) return;
    switch (swirlState) {
        case SwirlMachineState::Swirling:
            Turn(*mold);
            break;
        case SwirlMachineState::SwirlStopped:
            SetEffectSize(0);
            CheeseWheelAnim(mold->fillState == FillState::correct);
            break;
        case SwirlMachineState::SwirlNotStarted:
            break;
    }
}

float MTC_SwirlMachine::TurnAngle(const platform::Vec3& from, const platform::Vec3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (!(lengths > 0)) return 0;
    const float c = glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(c) * kRadToDeg;
    return std::isnan(angle) ? 0 : angle;
}

float MTC_SwirlMachine::SignedTurn(const platform::Vec3& from, const platform::Vec3& to) {
    const platform::Vec2 a(from.x, from.z), b(to.x, to.z);
    if (!(glm::length(a) > 0 && glm::length(b) > 0)) return 0;
    // Seen from above (+y) with x right and z up, counter-clockwise is positive.
    const float angle = std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)) * kRadToDeg;
    return std::isnan(angle) ? 0 : angle;
}

void MTC_SwirlMachine::RestartRun() {
    runTurn_ = 0;
    runSign_ = 0;
    runFilling_ = false;
}

void MTC_SwirlMachine::Turn(MTC_Mold& mold) {
    const SwirlDetector* detector = swirlDetector.get();
    platform::Camera* cam = platform::Camera::main();
    if (!detector || !cam) return;
    lastSwirlDirection = transform().forward();
    const platform::Vec3 machine = transform().position();
    const platform::Vec2 screen = detector->screenPos();
    swirlPos = cam->ScreenToWorldPoint(platform::Vec3(screen.x, screen.y, cameraDistance));
    swirlPos.y = machine.y;
    const platform::Vec3 toFinger = swirlPos - machine;
    const float distance = glm::length(toFinger);
    // A finger right over the machine's axis gives no direction: the machine keeps its facing.
    if (!(distance > kAxisRadius)) {
        swirlDirection = lastSwirlDirection;
        SetEffectSize(0);
        return;
    }
    swirlDirection = toFinger / distance;
    const float angle = TurnAngle(lastSwirlDirection, swirlDirection);
    // This frame's length in 60 Hz frames: the threshold and the stream's size are turning
    // speeds (degrees per 60 Hz frame), whatever the frame rate.
    const float dt = platform::Time::deltaTime();
    const float frames60 = dt > 0 ? dt / MTC_Mold::kFillFrameSeconds : 1.0f;
    if (!(angle > minAngleToRotate * frames60)) {
        SetEffectSize(0);
        return;
    }
    transform().LookAt(swirlPos);
    const float turn = SignedTurn(lastSwirlDirection, swirlDirection);
    const int sign = turn > 0 ? 1 : -1;
    if (std::fabs(turn) > kLongestTurn) {
        RestartRun();
    } else {
        if (sign != runSign_) RestartRun();
        runSign_ = sign;
        runTurn_ += std::fabs(turn);
    }
    float fill = 0;
    if (runFilling_) {
        fill = std::fabs(turn);
    } else if (runTurn_ >= kRunBeforeFilling) {
        runFilling_ = true;
        fill = runTurn_;  // the whole run so far
    }
    if (fill <= 0) {
        SetEffectSize(0);
        return;
    }
    SetEffectSize(std::fabs(turn) / frames60);
    mold.Fill(fill);  // may raise OnMoldOverflow, which lets go of the mold
}

void MTC_SwirlMachine::SwirlStarted() {
    RestartRun();
    LevelManager* level = LevelManager::Instance.get();
    if (level && level->IsLevelStarted() && currentMold) swirlState = SwirlMachineState::Swirling;
}

void MTC_SwirlMachine::SwirlEnded() {
    if (swirlState != SwirlMachineState::Swirling) return;
    swirlState = SwirlMachineState::SwirlStopped;
    SetEffectSize(0);
}

void MTC_SwirlMachine::NewMoldReady(platform::SceneObject* mold) {
    RestartRun();
    currentMold = mold ? mold->GetComponent<MTC_Mold>() : nullptr;
}

void MTC_SwirlMachine::ReturnLastCheeseWheel() {
    platform::SceneObject* wheel = lastCheeseWheel.get();
    if (!wheel) return;
    wheel->transform().SetLocalScale(platform::Vec3(kPooledWheelScale));
    if (ObjectPooling* pool = cheeseWheelPool.get()) pool->ReturnObject(wheel);
}

void MTC_SwirlMachine::MoldOverflowed() {
    if (LevelManager* level = LevelManager::Instance.get()) level->LooseHealth();
    currentMold.reset();
    if (swirlState == SwirlMachineState::Swirling) {
        swirlState = SwirlMachineState::SwirlNotStarted;
        SetEffectSize(0);
    }
}

// A change of mold sends the current mold away (after a judgement or an overflow the machine has
// already let go of it; here it is the countdown): the machine lets go of it too, so a mold riding
// off is neither filled further nor judged after the health it cost, and a finger still circling
// fills nothing until it has lifted and a new swirl has started.
void MTC_SwirlMachine::MoldLeaving() {
    if (!currentMold) return;
    currentMold.reset();
    if (swirlState != SwirlMachineState::SwirlNotStarted) {
        swirlState = SwirlMachineState::SwirlNotStarted;
        SetEffectSize(0);
    }
}

void MTC_SwirlMachine::SetEffectSize(float size) {
    if (VFX_CustomSpawnRate* vfx = cheeseeVFX.get()) vfx->currentSize = size;
}

void MTC_SwirlMachine::CheeseWheelAnim(bool correct) {
    namespace tw = platform::tween;
    MTC_Mold& mold = *currentMold;
    auto judged = [correct] {
        if (LevelManager* level = LevelManager::Instance.get()) {
            if (correct)
                level->UpdatePlayerPoints();
            else
                level->FailWithNoHealth();
        }
        OnFilledCorrectly.Raise();
    };

    ObjectPooling* pool = cheeseWheelPool.get();
    platform::SceneObject* wheel = pool ? pool->GetObject() : nullptr;
    if (wheel) {
        lastCheeseWheel = wheel;
        const float moldScale = mold.transform().localScale().x;
        wheel->transform().SetPosition(mold.GetCheesePos() + platform::Vec3(0, moldScale / 2, 0));
        wheel->SetActive(true);
        wheel->transform().SetParent(mold.gameObject(), true);
        wheel->transform().SetLocalScale(platform::Vec3(0));
        const float spin = platform::Random::Range(-360.0f, 360.0f);
        tw::Tween turn = tw::LocalRotate(wheel, platform::Vec3(0, spin, 0), kWheelSpinSeconds,
                                         tw::RotateMode::FastBeyond360);
        tw::Sequence s = tw::NewSequence();
        if (correct) {
            s.Append(tw::Scale(wheel, 1.0f, kWheelGrowSeconds));
            // With reduced motion the shake keeps its time (and its random draws) but not its
            // strength.
            s.Append(tw::ShakeScale(wheel, kWheelShakeSeconds,
                                    PlayerChoices::ReducedMotion() ? 0.0f : kWheelShakeStrength,
                                    kWheelShakeVibrato, kWheelShakeRandomness, true));
        } else {
            s.Append(tw::Scale(wheel, mold.GetRelativeFillAmount(), kWheelGrowSeconds));
        }
        s.Join(turn);
        s.SetLink(this).OnComplete(judged);
    } else {
        platform::Log::Warning("MTC_SwirlMachine: no free cheese wheel in the pool");
        // The judgement still lands after the wheel's usual time.
        const float seconds = correct ? kWheelGrowSeconds + kWheelSpinSeconds : kWheelGrowSeconds;
        tw::DelayedCall(seconds, judged, this);
    }
    mold.CheeseTransformAnim();
    currentMold.reset();
    swirlState = SwirlMachineState::SwirlNotStarted;
}
