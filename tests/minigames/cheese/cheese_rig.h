// A bare Mix the Cheese level for the mini-game's components: a camera looking straight down, the
// level state with its spawn point at world height 0, the conveyor (mold pool, countdown, mold
// manager) and the swirl machine above the stand (detector, wheel pool, cheese stream). No level
// UI: the play button is the raised OnLevelStarted. The component tunables are their defaults;
// a mold at scale 1 holds a 0.2 cheese slab centred at 0.1 and a 0.2 fill band centred at 1.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "core/level/level_manager.h"
#include "core/level/timer.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "input/swirl_detector.h"
#include "minigames/bare_level_fixture.h"
#include "minigames/cheese/cheese_events.h"
#include "minigames/cheese/fill_area.h"
#include "minigames/cheese/mold.h"
#include "minigames/cheese/mold_manager.h"
#include "minigames/cheese/swirl_machine.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/media/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "shared/fit_to_original_size.h"
#include "shared/object_pooling.h"
#include "shared/vfx_custom_spawn_rate.h"

namespace cheese_testing {

class CheeseTest : public minigame_testing::BareLevelTest {
  protected:
    void SetUp() override {
        BareLevelTest::SetUp();
        spawning = ready = resets = judged = hits = fails = Calls{};
        MTC_MoldManager::OnNewMoldSpawning.Subscribe(&spawning, &Calls::Hit);
        MTC_MoldManager::OnNewMoldReady.Subscribe(&ready, &Calls::HitObject);
        MTC_MoldManager::OnLastMoldReset.Subscribe(&resets, &Calls::Hit);
        MTC_SwirlMachine::OnFilledCorrectly.Subscribe(&judged, &Calls::Hit);
        LevelManager::OnHit.Subscribe(&hits, &Calls::Hit);
        LevelManager::OnFail.Subscribe(&fails, &Calls::Hit);
    }
    // Builds the level; `tune` may change tunables before the creation hooks run.
    void Build(int molds = 3, int wheels = 2, float countdown = 5,
               const std::function<void()>& tune = {}) {
        using namespace platform;
        {
            BuildScope scope;
            BuildLevelState(Vec3(0, 10, 0), Vec3(90, 0, 0));
            level->maxPlayerHealth = 3;

            SceneObject* conveyorObject = rt().CreateObject("Conveyor");
            pool = conveyorObject->AddComponent<ObjectPooling>();
            pool->amountToPool = molds;
            pool->ObjectPrefab = Template{
                "Mold", [](SceneObject* parent) {
                    Runtime& r = Runtime::Get();
                    SceneObject* m = r.CreateObject("Mold", parent);
                    r.CreateObject("Tray", m)->AddComponent<FitToOriginalSize>();
                    SceneObject* c = r.CreateObject("Cheese", m);
                    c->transform().SetLocalPosition(Vec3(0, 0.1f, 0));
                    c->AddComponent<BoxCollider>(Vec3(0), Vec3(0.8f, 0.2f, 0.8f));
                    SceneObject* a = r.CreateObject("FillArea", m);
                    a->transform().SetLocalPosition(Vec3(0, 1, 0));
                    a->AddComponent<BoxCollider>(Vec3(0), Vec3(0.8f, 0.2f, 0.8f))->isTrigger = true;
                    a->AddComponent<MTC_FillArea>();
                    m->AddComponent<MTC_Mold>()->cheese = c;
                    return m;
                }};
            timer = conveyorObject->AddComponent<Timer>();
            timer->timerTime = countdown;
            conveyor = conveyorObject->AddComponent<MTC_MoldManager>();

            SceneObject* m = rt().CreateObject("Machine");
            m->transform().SetPosition(Vec3(0, 2, 0));
            m->AddComponent<SwirlDetector>();
            wheelPool = m->AddComponent<ObjectPooling>();
            wheelPool->amountToPool = wheels;
            wheelPool->ObjectPrefab = Template{
                "Wheel",
                [](SceneObject* parent) { return Runtime::Get().CreateObject("Wheel", parent); }};
            rt().CreateObject("Stream", m)->AddComponent<ParticleSystem>();
            m->AddComponent<VFX_CustomSpawnRate>()->sizeMultiplier = 0.02f;
            machine = m->AddComponent<MTC_SwirlMachine>();
            if (tune) tune();
        }
        Frames(1);
    }

    // Runs until the next mold (after the last one seen) has stopped at the stand.
    void UntilReady() {
        for (int i = 0; i < 900 && ready.count <= readySeen_; ++i) Frames(1);
        ASSERT_GT(ready.count, readySeen_);
        readySeen_ = ready.count;
    }
    // Circles at one turn a second until the current mold is correct, then lifts.
    void FillUntilCorrect() { cheese_testing::FillUntilCorrect(conveyor->currentMold.get()); }
    int FreeMolds() const { return static_cast<int>(pool->GetSomeObjects(100).size()); }
    int FreeWheels() const { return static_cast<int>(wheelPool->GetSomeObjects(100).size()); }

    ObjectPooling* pool = nullptr;
    ObjectPooling* wheelPool = nullptr;
    Timer* timer = nullptr;
    MTC_MoldManager* conveyor = nullptr;
    MTC_SwirlMachine* machine = nullptr;
    Calls spawning, ready, resets, judged, hits, fails;

  private:
    int readySeen_ = 0;
};

}  // namespace cheese_testing
