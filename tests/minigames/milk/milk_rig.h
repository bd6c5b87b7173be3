// A bare Fill the Milk level for the mini-game's components: a camera, the level state with its
// spawn point, a hold detector, the conveyor with a pool of bottles, the pipe with its milk
// stream, and the fill bar on a screen-space canvas at the right edge (the screen centre stays
// free for holds). No level UI: the play button is the raised OnLevelStarted. All tunables are
// the components' defaults; the bar's value range is the pipe's growth range (maxGrow - rest
// scale), so bar and milk agree.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "input/hold_detector.h"
#include "minigames/bare_level_fixture.h"
#include "minigames/milk/bottle.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/fill_bar.h"
#include "minigames/milk/grow_when_holding.h"
#include "minigames/milk/milk_events.h"
#include "minigames/milk/pipe_vfx_controller.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/ui/ui_builders.h"
#include "shared/object_pooling.h"

namespace milk_testing {

class MilkTest : public minigame_testing::BareLevelTest {
  protected:
    static constexpr int kPoolSize = 3;

    void SetUp() override {
        BareLevelTest::SetUp();
        spawning = ready = fills = finished = hits = fails = Calls{};
        finishedBefore_ = 0;
        BottleManager::OnNewBottleSpawning.Subscribe(&spawning, &Calls::Hit);
        BottleManager::OnNewBottleReady.Subscribe(&ready, &Calls::Hit);
        FTM_GrowWhenHolding::OnStartFill.Subscribe(&fills, &Calls::HitFloat);
        FTM_GrowWhenHolding::OnFinishedDecrease.Subscribe(&finished, &Calls::HitFloat);
        LevelManager::OnHit.Subscribe(&hits, &Calls::Hit);
        LevelManager::OnFail.Subscribe(&fails, &Calls::Hit);
    }
    // Builds the level; `tune` may change tunables before the creation hooks run.
    void Build(int poolSize = kPoolSize, const std::function<void()>& tune = {}) {
        using namespace platform;
        {
            BuildScope scope;
            BuildLevelState();
            spawnPoint->transform().SetPosition(Vec3(0, -2, 10));
            level->playerHasHealth = false;
            // Before the pipe and the bar in the update order: both see a hold in its first frame.
            rt().CreateObject("Holds")->AddComponent<HoldDetector>();

            SceneObject* conveyorObject = rt().CreateObject("Conveyor");
            pool = conveyorObject->AddComponent<ObjectPooling>();
            pool->amountToPool = poolSize;
            pool->ObjectPrefab =
                Template{"Bottle", [](SceneObject* parent) {
                             SceneObject* b = Runtime::Get().CreateObject("Bottle", parent);
                             SceneObject* m = Runtime::Get().CreateObject("Milk", b);
                             m->transform().SetLocalScale(Vec3(0));  // arrives empty
                             b->AddComponent<FTM_Bottle>()->milk = m;
                             return b;
                         }};
            conveyor = conveyorObject->AddComponent<BottleManager>();

            SceneObject* pipeObject = rt().CreateObject("Pipe");
            pipeObject->transform().SetPosition(Vec3(0, 2, 10));
            pipeObject->AddComponent<FTM_PipeVFXController>();
            pipe = pipeObject->AddComponent<FTM_GrowWhenHolding>();
            stream = rt().CreateObject("MilkStream", pipeObject)->AddComponent<ParticleSystem>();
            stream->main.playOnAwake = false;
            stream->main.duration = 1;
            stream->main.startLifetime = 0.5f;
            stream->emission.rateOverTime = 30;

            Canvas* canvas = ui::MakeCanvas("Canvas");
            ui::SliderLook look;
            look.withHandle = true;
            bar = ui::MakeSlider(canvas, "FillBar", ui::kRight, ui::kRight, {-80, 0}, {60, 900},
                                 SliderDirection::BottomToTop, look);
            bar->interactable = false;
            bar->SetMaxValue(pipe->maxGrow - 1);
            band = ui::MakeImage(bar, "FillCorrect", {}, {0, 0}, {1, 0.2f}, {0, 0}, {0, 0});
            pointer = ui::MakeImage(bar, "FillPointer", {}, {-1, 0}, {0, 0.2f}, {0, 0}, {0, 0});
            fillBar = bar->gameObject()->AddComponent<FTM_FillBar>();
            fillBar->fillImage = band;
            fillBar->fillPointer = pointer;
            fillBar->handler = bar->handleRect()->gameObject()->GetComponent<Image>();
            if (tune) tune();
        }
        Frames(1);
    }

    // Runs frames until the conveyor has a bottle ready (at most `seconds`).
    void WaitUntilReady(float seconds = 3) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !conveyor->newBottleReady; ++i)
            Frames(1);
        ASSERT_TRUE(conveyor->newBottleReady);
        Frames(1);
    }

    // One finger held at the screen centre for `frames` frames (each of them a growth frame),
    // then lifted (the release frame grows nothing).
    static void Hold(int frames) {
        platform::Input::Down(0, platform::Vec2(540, 960));
        Frames(frames);
        platform::Input::Up(0);
        Frames(1);
    }
    // Frames of holding that bring a pour to `relative` of the maximum with the default rates.
    int FramesFor(float relative) const {
        const float perFrame = pipe->growFactor * testing_support::kFrame / (pipe->maxGrow - 1);
        return static_cast<int>(relative / perFrame + 0.5f);
    }
    // Runs until the pour in progress has been judged and the next bottle stands ready.
    void FinishPour() {
        for (int i = 0; i < 600 && !(finished.count > finishedBefore_ && conveyor->newBottleReady);
             ++i)
            Frames(1);
        finishedBefore_ = finished.count;
        Frames(1);
    }

    platform::SceneObject* Current() const { return conveyor->currentBottle.get(); }
    float MilkHeight() const {
        return Current()->GetComponent<FTM_Bottle>()->milk->transform().localScale().z;
    }
    int FreeBottles() const { return static_cast<int>(pool->GetSomeObjects(kPoolSize + 5).size()); }

    ObjectPooling* pool = nullptr;
    BottleManager* conveyor = nullptr;
    FTM_GrowWhenHolding* pipe = nullptr;
    platform::ParticleSystem* stream = nullptr;
    platform::Slider* bar = nullptr;
    platform::Image* band = nullptr;
    platform::Image* pointer = nullptr;
    FTM_FillBar* fillBar = nullptr;
    Calls spawning, ready, fills, finished, hits, fails;

  private:
    int finishedBefore_ = 0;
};

}  // namespace milk_testing
