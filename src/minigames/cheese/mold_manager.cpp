#include "minigames/cheese/mold_manager.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "core/level/timer.h"
#include "core/level/ui_manager.h"
#include "minigames/cheese/mold.h"
#include "minigames/cheese/swirl_machine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/static_reset.h"
#include "platform/tween/tween.h"
#include "shared/fit_to_original_size.h"
#include "shared/object_pooling.h"

void MTC_MoldManager::OnCreate() {
    if (Instance && Instance.get() != this) {
        platform::Destroy(this);
        return;
    }
    Instance = this;
    registered_ = true;
    timer = GetComponent<Timer>();
    // Heard until first disabled.
    SubscribeUntilDisable(MTC_Mold::OnMoldOverflow, &MTC_MoldManager::ChangeMold);
    SubscribeUntilDisable(MTC_SwirlMachine::OnFilledCorrectly, &MTC_MoldManager::ChangeMold);
    if (Timer* t = timer.get())
        SubscribeUntilDisable(t->OnCountDownEnd, &MTC_MoldManager::ChangeMold);
    SubscribeUntilDisable(UIManager::OnLevelStarted, &MTC_MoldManager::StartTimer);
    SubscribeUntilDisable(UIManager::OnLevelReset, &MTC_MoldManager::ResetTimer);
}

void MTC_MoldManager::OnStart() {
    if (!registered_) return;
    if (!spawn && LevelManager::Instance) spawn = LevelManager::Instance->GetSpawn();
    moldPool = GetComponent<ObjectPooling>();
    if (!spawn) {
        platform::Log::Error("MTC_MoldManager: no spawn point; the conveyor stays empty");
        return;
    }
    const platform::Vec3 p = spawn->transform().position();
    startPosAnim = p - platform::Vec3(spawnOffset, 0, 0);
    endPosAnim = p + platform::Vec3(spawnOffset, 0, 0);
    ChangeMold();
}

void MTC_MoldManager::StartTimer() {
    if (Timer* t = timer.get()) t->StartCountDown();
}

void MTC_MoldManager::ResetTimer() {
    if (Timer* t = timer.get()) t->ResetTimer();
}

// Every trigger starts a change, also while one is under way: the mold still riding in then turns
// round and leaves at once.
void MTC_MoldManager::ChangeMold() {
    if (!spawn) return;
    ResetTimer();
    OnNewMoldSpawning.Raise();
    emptyChange_.Kill();  // an earlier change that found no mold ends with this one

    if (MTC_Mold* leaving = currentMold.get()) {
        previousMold = leaving;
        platform::SceneObject* o = leaving->gameObject();
        platform::tween::KillTweens(o);  // the ride in, when the mold has not arrived yet
        platform::Handle<MTC_Mold> handle = leaving;
        platform::tween::Move(o, endPosAnim, spawnTime).SetLink(this).OnComplete([this, handle] {
            if (MTC_Mold* m = handle.get()) ReturnPreviousMold(m);
        });
        if (leaving->fillState == FillState::notEnough) {
            if (LevelManager* level = LevelManager::Instance.get()) level->LooseHealth();
        }
    }
    currentMold.reset();

    SpawnMold();
    if (MTC_Mold* arriving = currentMold.get()) {
        platform::tween::Move(arriving->gameObject(), spawn->transform().position(), spawnTime)
            .SetLink(this)
            .OnComplete([this] { MoldReady(); });
    } else {
        // No free mold: the change still ends after the usual time, with nothing at the stop
        // point; the countdown then brings the next change, so the level goes on.
        emptyChange_ = platform::tween::DelayedCall(
            spawnTime, [this] { MoldReady(); }, this);
    }
}

void MTC_MoldManager::SpawnMold() {
    ObjectPooling* pool = moldPool.get();
    platform::SceneObject* o = pool ? pool->GetObject() : nullptr;
    MTC_Mold* mold = o ? o->GetComponent<MTC_Mold>() : nullptr;
    if (!mold) {
        platform::Log::Warning("MTC_MoldManager: no free mold in the pool");
        return;
    }
    o->SetActive(true);  // its fill area takes its height by difficulty
    o->transform().SetParent(&transform(), true);
    o->transform().SetPosition(startPosAnim);
    const float s = o->transform().localScale().x;
    const float r = ScaleByDifficulty(s, LevelManager::timesLevelCompleted, difficultyByLevel);
    if (r != s) o->transform().SetLocalScale(platform::Vec3(r));
    if (FitToOriginalSize* fit = o->GetComponentInChildren<FitToOriginalSize>(true))
        fit->FitToOriginalScale(o->transform().localScale().x);
    currentMold = mold;
}

void MTC_MoldManager::ReturnPreviousMold(MTC_Mold* mold) {
    mold->ResetMold();
    if (ObjectPooling* pool = moldPool.get()) pool->ReturnObject(mold->gameObject());
    if (previousMold == mold) previousMold.reset();
    OnLastMoldReset.Raise();
}

void MTC_MoldManager::MoldReady() {
    LevelManager* level = LevelManager::Instance.get();
    if (level && level->IsLevelStarted()) StartTimer();
    if (MTC_Mold* mold = currentMold.get()) OnNewMoldReady.Raise(mold->gameObject());
}

float MTC_MoldManager::ScaleByDifficulty(float s, int n, float difficultyByLevel) {
    if (n <= 0) return s;
    // 0.3 is an absolute floor; a mold authored smaller than that keeps its scale.
    const float lower =
        std::min(std::max(s - s * difficultyByLevel * static_cast<float>(n), 0.3f), s);
    return platform::Random::Range(lower, s);
}

// Runtime::Reset: no mold manager.
const platform::StaticReset kResetStatics([] { MTC_MoldManager::Instance.reset(); });
