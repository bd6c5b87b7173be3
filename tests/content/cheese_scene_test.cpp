// SCE_Level3, Mix the Cheese, played through the automation runner and a circling finger the way
// a player would: circles around the screen centre turn the machine, lifts judge the mold.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/build_list.h"
#include "core/feedback/feedback_as_ui.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/timer.h"
#include "core/level/ui_manager.h"
#include "input/swirl_detector.h"
#include "level_scene_fixture.h"
#include "minigames/cheese/cheese_events.h"
#include "minigames/cheese/fill_area.h"
#include "minigames/cheese/mold.h"
#include "minigames/cheese/mold_manager.h"
#include "minigames/cheese/swirl_machine.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/fake_ads.h"
#include "services/ads/ad_manager.h"
#include "shared/fit_to_original_size.h"
#include "shared/object_pooling.h"
#include "shared/vfx_custom_spawn_rate.h"
#include "support/runtime_fixture.h"

using cheese_testing::Calls;
using cheese_testing::Finger;
using namespace platform;

namespace {
class MixTheCheese : public level_scene_test::LevelSceneTest {
  protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        MTC_MoldManager::OnNewMoldSpawning.Subscribe(&spawning_, &Calls::Hit);
        MTC_MoldManager::OnNewMoldReady.Subscribe(&ready_, &Calls::HitObject);
        MTC_SwirlMachine::OnFilledCorrectly.Subscribe(&judged_, &Calls::Hit);
        LevelManager::OnHit.Subscribe(&hits_, &Calls::Hit);
        LevelManager::OnFail.Subscribe(&fails_, &Calls::Hit);
    }

    // The Cheese objective is the one played last, with `completedRuns` runs behind it; the first
    // mold has stopped at the stand.
    void Load(int completedRuns = 0) {
        level_test::PlayObjective("Cheese", 0, 2, completedRuns);
        ASSERT_TRUE(rt().LoadSceneNow("SCE_Level3"));
        readySeen_ = ready_.count = 0;
        UntilReady();
    }
    void LoadAndPlay(int completedRuns = 0) {
        Load(completedRuns);
        Play("tap PlayButton\n");
        ASSERT_TRUE(Level().IsLevelStarted());
    }
    // Runs until the next mold (after the last one seen) has stopped at the stand.
    void UntilReady() {
        for (int i = 0; i < 900 && ready_.count <= readySeen_; ++i) Frames(1);
        ASSERT_GT(ready_.count, readySeen_);
        readySeen_ = ready_.count;
    }
    // Circles at one turn a second until the current mold is correctly filled and a little
    // more, then lifts.
    void FillUntilCorrect() { cheese_testing::FillUntilCorrect(Mold(), 6); }

    static MTC_MoldManager& Conveyor() { return *MTC_MoldManager::Instance; }
    static MTC_SwirlMachine& Machine() { return *Runtime::Get().FindComponent<MTC_SwirlMachine>(); }
    static MTC_Mold* Mold() { return Conveyor().currentMold.get(); }
    static int Health() { return Level().currentPlayerHealth(); }
    static float CheeseY(const MTC_Mold* m) { return m->cheese->transform().localPosition().y; }
    static ObjectPooling& MoldPool() { return *Conveyor().GetComponent<ObjectPooling>(); }
    static ObjectPooling& WheelPool() { return *Machine().GetComponent<ObjectPooling>(); }
    // Takes every free object of `pool` out, as if in use, far from the stand along the belt (at
    // the belt's height, where fill areas take their heights).
    static std::vector<SceneObject*> Drain(ObjectPooling& pool) {
        std::vector<SceneObject*> taken = pool.GetSomeObjects(100);
        float x = 100;
        for (SceneObject* o : taken) {
            o->transform().SetPosition(Vec3(x += 10, 0, 0));
            o->SetActive(true);
        }
        return taken;
    }

    Calls spawning_, ready_, judged_, hits_, fails_;
    int readySeen_ = 0;
};
}  // namespace

TEST_F(MixTheCheese, SceneCarriesTheLevelPieces) {
    Load();
    EXPECT_EQ(Level().GetObjetivePoints(), 5);
    EXPECT_TRUE(Level().GetPlayerHasHealth());
    EXPECT_EQ(Health(), 3);
    EXPECT_TRUE(Level().GetHasTimer());
    EXPECT_EQ(Conveyor().spawn.get(), Level().GetSpawn());
    EXPECT_FLOAT_EQ(Level().GetSpawn()->transform().position().y, 0);
    ASSERT_TRUE(Conveyor().timer);
    ASSERT_GE(MoldPool().Objects().size(), 3u);
    for (const auto& o : MoldPool().Objects()) {
        auto* mold = o->GetComponent<MTC_Mold>();
        ASSERT_NE(mold, nullptr);
        ASSERT_TRUE(mold->cheese);
        auto* body = mold->cheese->GetComponent<Collider>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isTrigger);
        auto* area = o->GetComponentInChildren<MTC_FillArea>(true);
        ASSERT_NE(area, nullptr);
        auto* trigger = area->GetComponent<Collider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        EXPECT_NE(o->GetComponentInChildren<FitToOriginalSize>(true), nullptr);
    }
    EXPECT_GE(WheelPool().Objects().size(), 2u);
    EXPECT_TRUE(Machine().swirlDetector);
    ASSERT_TRUE(Machine().cheeseeVFX);
    EXPECT_TRUE(Machine().cheeseeVFX->vfx);
    EXPECT_EQ(rt().FindComponents<SwirlDetector>().size(), 1u);
    EXPECT_TRUE(AdManager::instance);
    EXPECT_TRUE(UIManager::Instance);
    auto* feedback = rt().FindComponent<FeedbackAsUI>(true);
    ASSERT_NE(feedback, nullptr);
    EXPECT_FALSE(feedback->hitTexts.empty());
    EXPECT_TRUE(problems_.empty());
}

// The tunables' promise: at a third of the screen width and one turn a second, a mold is short
// before 1.5 s of circling, correct from 1.5 s to 3 s and overflowing after.
TEST_F(MixTheCheese, OneTurnASecondIsCorrectBetweenOneAndAHalfAndThreeSeconds) {
    const struct {
        float seconds;
        FillState state;
    } rows[] = {{1.3f, FillState::notEnough},
                {1.6f, FillState::correct},
                {2.9f, FillState::correct},
                {3.2f, FillState::overflow}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.seconds);
        LoadAndPlay();
        MTC_Mold* mold = Mold();
        Finger f;
        f.Circle(static_cast<int>(row.seconds * 60));
        EXPECT_EQ(mold->fillState, row.state);
        f.Lift();
    }
}

TEST_F(MixTheCheese, SteadyCircleScoresOnePointOnlyAfterTheWheelAnimation) {
    LoadAndPlay();
    Play("circle 1.1\n");  // lifted in its last frame: judged at once
    ASSERT_TRUE(Machine().lastCheeseWheel);
    SceneObject* wheel = Machine().lastCheeseWheel.get();
    EXPECT_TRUE(wheel->activeInHierarchy());
    EXPECT_EQ(Conveyor().currentMold->fillState, FillState::correct);
    EXPECT_EQ(Machine().currentMold.get(), nullptr);
    EXPECT_EQ(Machine().swirlState, SwirlMachineState::SwirlNotStarted);
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(Points(), 0);
    EXPECT_EQ(judged_.count, 0);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(Points(), 1);
    EXPECT_EQ(hits_.count, 1);
    EXPECT_EQ(fails_.count, 0);
    EXPECT_EQ(judged_.count, 1);
    EXPECT_NEAR(wheel->transform().localScale().x, 1, 1e-3f);  // full size after the shake
    UntilReady();                                              // the next mold is in place
    EXPECT_FALSE(wheel->activeSelf());                         // the wheel went back with it
    EXPECT_EQ(Health(), 3);
}

// Lifted just after the cheese reached the band: as it shrinks away under the wheel it leaves the
// band downwards, which is no overflow.
TEST_F(MixTheCheese, AJudgedCheeseShrinksAwayWithoutBrimming) {
    LoadAndPlay();
    MTC_Mold* mold = Mold();
    FillUntilCorrect();
    const float y = CheeseY(mold);
    RunSeconds(0.4f);
    EXPECT_LT(mold->cheese->transform().localScale().x, 0.01f);
    EXPECT_EQ(mold->fillState, FillState::correct);
    EXPECT_FLOAT_EQ(CheeseY(mold), y);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(Points(), 1);
}

TEST_F(MixTheCheese, LiftingEarlyIsAFailWithASmallWheelAndCostsHealthWhenTheMoldLeaves) {
    LoadAndPlay();
    MTC_Mold* mold = Mold();
    Finger f;
    f.Circle(36);  // 0.6 of a turn: 0.6 s at one turn a second
    const float relative = mold->GetRelativeFillAmount();
    ASSERT_GT(relative, 0.2f);
    ASSERT_LT(relative, 0.6f);
    f.Lift();
    SceneObject* wheel = Machine().lastCheeseWheel.get();
    ASSERT_NE(wheel, nullptr);
    RunSeconds(0.45f);
    EXPECT_EQ(fails_.count, 0);
    EXPECT_EQ(judged_.count, 0);
    RunSeconds(0.1f);
    EXPECT_NEAR(wheel->transform().localScale().x, relative, 1e-3f);
    EXPECT_EQ(judged_.count, 1);
    EXPECT_EQ(hits_.count, 0);
    // Fail feedback from the judgement, then one health as the mold sets off short of its band.
    EXPECT_EQ(fails_.count, 2);
    EXPECT_EQ(Health(), 2);
    EXPECT_EQ(spawning_.count, 2);
    UntilReady();
    EXPECT_EQ(Health(), 2);
    EXPECT_FLOAT_EQ(Points(), 0);
}

TEST_F(MixTheCheese, CirclingPastTheBandBrimsThenCostsHealthAndAKeptFingerFillsNothing) {
    LoadAndPlay();
    MTC_Mold* first = Mold();
    const Collider* cheese = first->cheese->GetComponent<Collider>();
    const Collider* band = first->GetComponentInChildren<MTC_FillArea>()->GetComponent<Collider>();
    Finger f;
    f.Down();
    Frames(1);
    // Circle until the cheese has risen clear of the band, then rest the finger for the physics
    // step to see it leave.
    for (int i = 0; i < 400 && cheese->bounds().min().y <= band->bounds().max().y; ++i) f.Keep(1);
    EXPECT_EQ(Health(), 3);
    Frames(2);
    ASSERT_EQ(first->fillState, FillState::overflow);
    EXPECT_FLOAT_EQ(CheeseY(first), first->maxHeight);  // brimming at once
    EXPECT_EQ(Health(), 3);                             // not yet
    f.Keep(1);                                          // the next turn
    EXPECT_EQ(Health(), 2);
    EXPECT_EQ(Machine().currentMold.get(), nullptr);
    EXPECT_EQ(Machine().swirlState, SwirlMachineState::SwirlNotStarted);
    EXPECT_EQ(spawning_.count, 2);  // the mold leaves at once

    f.Keep(150);  // the next mold arrives under a finger still circling
    MTC_Mold* next = Mold();
    ASSERT_NE(next, first);
    EXPECT_EQ(Machine().currentMold.get(), next);
    EXPECT_FLOAT_EQ(CheeseY(next), next->cheeseInitialPos.y);
    f.Lift();
    RunSeconds(0.5f);
    EXPECT_EQ(judged_.count, 0);  // nothing to judge: no swirl was under way
    EXPECT_EQ(Health(), 2);       // the overflowed mold cost no more as it left
    FillUntilCorrect();           // a new swirl fills as usual
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(Points(), 1);
}

TEST_F(MixTheCheese, CountdownRunningOutSendsTheMoldAway) {
    LoadAndPlay();
    MTC_Mold* first = Mold();
    const float seconds = Conveyor().timer->timerTime;
    RunSeconds(seconds - 1);
    EXPECT_EQ(spawning_.count, 1);
    // The player is still circling when the time is up.
    Finger f;
    f.Circle(54);
    EXPECT_EQ(spawning_.count, 1);
    EXPECT_GT(CheeseY(first), first->cheeseInitialPos.y);
    f.Keep(12);
    EXPECT_EQ(spawning_.count, 2);
    const float risen = CheeseY(first);
    EXPECT_EQ(Health(), 2);
    // The machine has let go of it: the mold riding off fills no further and is not judged.
    EXPECT_EQ(Machine().currentMold.get(), nullptr);
    f.Keep(30);
    EXPECT_FLOAT_EQ(CheeseY(first), risen);
    f.Lift();
    UntilReady();
    EXPECT_FALSE(Machine().lastCheeseWheel);
    EXPECT_EQ(judged_.count, 0);
    EXPECT_EQ(Health(), 2);
    EXPECT_NE(Mold(), first);
    EXPECT_FLOAT_EQ(CheeseY(Mold()), Mold()->cheeseInitialPos.y);
    EXPECT_FALSE(first->gameObject()->activeSelf());  // back in the pool
    EXPECT_FLOAT_EQ(CheeseY(first), first->cheeseInitialPos.y);
}

TEST_F(MixTheCheese, AfterThreeCompletedRunsMoldsAndBandsVaryWithinTheirBounds) {
    LoadAndPlay(3);
    EXPECT_EQ(Level().GetObjetivePoints(), 8);  // one more mold per completed run
    const float floorScale = 1 - 3 * Conveyor().difficultyByLevel;
    std::set<float> scales, bands;
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        if (i > 1) UntilReady();
        MTC_Mold* mold = Mold();
        const float r = mold->transform().localScale().x;
        auto* area = mold->GetComponentInChildren<MTC_FillArea>();
        const float band = area->transform().localPosition().y;
        scales.insert(r);
        bands.insert(band);
        EXPECT_GE(r, floorScale - 1e-5f);
        EXPECT_LE(r, 1 + 1e-5f);
        EXPECT_GE(band, 0.7f * area->initialHeight - 1e-5f);
        EXPECT_LE(band, area->initialHeight + 1e-5f);
        // The tray keeps its size under the shrunk mold.
        auto* tray = mold->GetComponentInChildren<FitToOriginalSize>();
        EXPECT_NEAR(tray->transform().localScale().x * r, 1, 1e-4f);
        FillUntilCorrect();
        RunSeconds(1.05f);
        EXPECT_FLOAT_EQ(Points(), static_cast<float>(i));
    }
    EXPECT_EQ(scales.size(), 8u);
    EXPECT_EQ(bands.size(), 8u);
    EXPECT_EQ(fails_.count, 0);
    Play("wait 1.5\nexpect-log ACTIVATE WIN PANEL\n");
}

TEST_F(MixTheCheese, WonFromThePlayButtonWithCirclesOnly) {
    Load();
    Play("tap PlayButton\n");
    for (int i = 0; i < 5; ++i) Play("circle 1.1\nwait 2.2\n");
    EXPECT_EQ(hits_.count, 5);
    EXPECT_EQ(Health(), 3);
    Play("wait 1\nexpect-log ACTIVATE WIN PANEL\nexpect-active WinLevelPanel\n");
    EXPECT_EQ(UIManager::Instance->uiState, UIState::win);
    EXPECT_TRUE(problems_.empty());
}

TEST_F(MixTheCheese, LostByHealthFromThePlayButton) {
    Load();
    Play(
        "tap PlayButton\n"
        "circle 2.5\nwait 2.2\n"  // circled on past the band: it brims, the next turn costs
        "circle 0.2\nwait 2.2\n"  // lifted far too early: it leaves short
        "wait 6.5\n");            // left to its countdown
    EXPECT_EQ(Health(), 0);
    EXPECT_TRUE(Level().IsLevelFinished());
    Play("expect-active LooseLevelPanel\nexpect-inactive WinLevelPanel\n");
    EXPECT_EQ(UIManager::Instance->uiState, UIState::loose);
}

TEST_F(MixTheCheese, StrayTouchesNeitherBreakNorScore) {
    // A tap without movement starts no swirl and judges nothing.
    LoadAndPlay();
    Play("tap-at 0.5 0.5\nwait 0.5\n");
    EXPECT_EQ(Machine().swirlState, SwirlMachineState::SwirlNotStarted);
    EXPECT_FALSE(Machine().lastCheeseWheel);
    EXPECT_EQ(Machine().currentMold.get(), Mold());

    // A swirl begun before play is ignored until the finger lifts and a new one starts.
    Load();
    MTC_Mold* mold = Mold();
    {
        Finger f;
        f.Circle(20);
        UIManager::Instance->PlayLevel();
        f.Keep(60);
        EXPECT_FLOAT_EQ(CheeseY(mold), mold->cheeseInitialPos.y);
        f.Lift();
        RunSeconds(0.6f);
        EXPECT_EQ(judged_.count, 0);
        EXPECT_FALSE(Machine().lastCheeseWheel);
    }

    // A swirl begun while the next mold is still riding in fills nothing and judges nothing.
    FillUntilCorrect();
    RunSeconds(1.1f);  // judged; the change of mold begins
    ASSERT_EQ(Machine().currentMold.get(), nullptr);
    {
        Finger f;
        f.Circle(90);  // the new mold arrives meanwhile
        ASSERT_NE(Machine().currentMold.get(), nullptr);
        EXPECT_FLOAT_EQ(CheeseY(Mold()), Mold()->cheeseInitialPos.y);
        f.Lift();
        RunSeconds(0.6f);
        EXPECT_EQ(judged_.count, 1);
    }

    // Two fingers: the first lift judges the mold; the finger left down fills nothing more.
    {
        Finger a(1, 0), b(1, 1, 3.14159f);
        a.Down();
        b.Down();
        Frames(1);
        for (int i = 0; i < 100; ++i) {
            a.Move();
            b.Move();
            Frames(1);
        }
        b.Lift();
        EXPECT_EQ(Machine().currentMold.get(), nullptr);  // judged
        EXPECT_TRUE(Machine().lastCheeseWheel);
        a.Keep(180);  // through the wheel and the change of mold
        EXPECT_FLOAT_EQ(CheeseY(Mold()), Mold()->cheeseInitialPos.y);
        a.Lift();
    }

    // A finger that slides off the screen's edge and is cancelled there ends its swirl as a lift
    // would: the little cheese it raised is judged a fail.
    {
        RunSeconds(0.5f);
        MTC_Mold* current = Mold();
        ASSERT_NE(current, nullptr);
        const int hitsBefore = hits_.count, judgedBefore = judged_.count;
        Input::Down(0, Vec2(900, 960));
        Frames(1);
        for (float x = 950; x < 1400; x += 50) {
            Input::Move(0, Vec2(x, 960));
            Frames(1);
        }
        EXPECT_NE(current->fillState, FillState::correct);
        Input::Cancel(0);
        Frames(1);
        EXPECT_EQ(Machine().currentMold.get(), nullptr);
        RunSeconds(0.6f);
        EXPECT_EQ(judged_.count, judgedBefore + 1);
        EXPECT_EQ(hits_.count, hitsBefore);
    }
    EXPECT_LE(hits_.count, 2);  // at most the two fills that were circled on purpose
    EXPECT_TRUE(problems_.empty()) << problems_.front();
}

TEST_F(MixTheCheese, EmptyPoolsLogOneWarningEachAndTheLevelGoesOn) {
    LoadAndPlay();
    // No wheel: the judgement still lands after the wheel's time.
    std::vector<SceneObject*> wheels = Drain(WheelPool());
    FillUntilCorrect();
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("no free cheese wheel"), std::string::npos);
    RunSeconds(1.05f);
    EXPECT_FLOAT_EQ(Points(), 1);
    UntilReady();
    for (SceneObject* w : wheels) WheelPool().ReturnObject(w);

    // No mold: the change brings nothing; the countdown brings the next change.
    std::vector<SceneObject*> molds = Drain(MoldPool());
    problems_.clear();
    Play("circle 0.2\n");  // judged short: the next change finds no free mold
    RunSeconds(0.6f);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("no free mold"), std::string::npos);
    EXPECT_EQ(Mold(), nullptr);
    for (SceneObject* m : molds) MoldPool().ReturnObject(m);
    RunSeconds(1.5f);
    Play("circle 1.1\n");  // no mold under the machine: nothing to judge
    EXPECT_EQ(Machine().currentMold.get(), nullptr);
    UntilReady();  // the countdown's change brings a mold again
    ASSERT_NE(Mold(), nullptr);
    FillUntilCorrect();
    RunSeconds(1.05f);
    EXPECT_FLOAT_EQ(Points(), 2);
    EXPECT_EQ(problems_.size(), 1u);
}

TEST_F(MixTheCheese, SecondLoadLeavesNoCallbacksOfTheFirst) {
    auto counts = [] {
        return std::vector<int>{
            SwirlDetector::OnSwirlStarted.Count(),    SwirlDetector::OnSwirlEnded.Count(),
            MTC_Mold::OnMoldOverflow.Count(),         MTC_MoldManager::OnNewMoldReady.Count(),
            MTC_MoldManager::OnLastMoldReset.Count(), MTC_SwirlMachine::OnFilledCorrectly.Count(),
            UIManager::OnLevelStarted.Count(),        UIManager::OnLevelReset.Count()};
    };
    LoadAndPlay();
    Play("circle 1.1\nwait 3\n");  // a mold judged, sent away and returned
    const std::vector<int> once = counts();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level3"));
    Frames(1);
    EXPECT_EQ(counts(), once);
}

// The cheese rises by the machine's turning speed alone: the same circle, timed in seconds,
// raises it as far at 30 and 144 Hz and with uneven frames as at 60 Hz (fillSpeed x 360 x turns
// a second / 60 units a second).
TEST_F(MixTheCheese, CirclingRaisesTheCheeseByTurningSpeedAtAnyFrameRate) {
    struct Rate {
        float hz, jitter;
    };
    float at60 = 0;
    for (const Rate rate : {Rate{60, 0}, Rate{30, 0}, Rate{144, 0}, Rate{60, 0.005f}}) {
        SCOPED_TRACE(rate.hz + rate.jitter);
        TearDown();
        SetUp();
        runner_.SetFrameSteps(automation::MakeFrameSteps(rate.hz, rate.jitter, 2));
        LoadAndPlay();
        MTC_Mold* mold = Mold();
        const float y0 = CheeseY(mold);
        Play("circle 0.6\n");  // two turns a second, 1.2 turns
        const float rose = CheeseY(mold) - y0;
        if (rate.hz == 60 && rate.jitter == 0) {
            at60 = rose;
            EXPECT_NEAR(rose, mold->fillSpeed * 720 * 0.6f / 60, 0.02f);
        }
        EXPECT_NEAR(rose, at60, 0.04f * at60);
    }
}

// Rubbing a finger back and forth across the machine fills nothing, however long and at any
// offset from its centre; only turning about it, one way round, does. A half turn each way and
// back (a wide swing) fills nothing either; circling on after a rub fills again.
TEST_F(MixTheCheese, RubbingBackAndForthFillsNothingAndCirclingStillDoes) {
    const struct {
        float offset;  // pixels above the screen centre
        float half;    // pixels either side
        int framesPerSwing;
    } rubs[] = {{0, 22, 1}, {5, 22, 1}, {10, 22, 1}, {40, 22, 1}, {60, 150, 6}, {0, 200, 4}};
    for (const auto& rub : rubs) {
        SCOPED_TRACE(rub.offset + rub.half);
        LoadAndPlay();
        MTC_Mold* mold = Mold();
        const float y0 = CheeseY(mold);
        const Vec2 centre(0.5f * Screen::width(), 0.5f * Screen::height() + rub.offset);
        Input::Down(0, centre - Vec2(rub.half, 0));
        Frames(1);
        for (int i = 1; i <= 240; ++i) {
            const float t = static_cast<float>(i % (2 * rub.framesPerSwing)) / rub.framesPerSwing;
            const float x = t <= 1 ? -1 + 2 * t : 3 - 2 * t;  // -1 .. 1 .. -1
            Input::Move(0, centre + Vec2(x * rub.half, 0));
            Frames(1);
        }
        EXPECT_NEAR(CheeseY(mold), y0, 1e-5f);
        EXPECT_EQ(mold->fillState, FillState::notEnough);
        Input::Up(0);
        Frames(1);
    }
    // A steady circle after all that fills as before.
    LoadAndPlay();
    MTC_Mold* mold = Mold();
    const float y0 = CheeseY(mold);
    Play("circle 0.6\n");
    EXPECT_NEAR(CheeseY(mold) - y0, mold->fillSpeed * 720 * 0.6f / 60, 0.02f);
}

// The header's long-run table at 0 and 100 completed runs: after 100 runs the molds stay within
// their floors, a careful player who circles until the band and lifts fills them correctly, and
// one who lifts at once still loses.
TEST_F(MixTheCheese, AfterAHundredRunsACarefulPlayerFillsAndACarelessOneLoses) {
    Load(0);
    EXPECT_EQ(Level().GetObjetivePoints(), 5);
    EXPECT_FLOAT_EQ(Mold()->transform().localScale().x, 1);
    TearDown();
    SetUp();
    LoadAndPlay(100);
    EXPECT_EQ(Level().GetObjetivePoints(), 105);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        MTC_Mold* mold = Mold();
        ASSERT_NE(mold, nullptr);
        EXPECT_GE(mold->transform().localScale().x, 0.3f - 1e-5f);
        FillUntilCorrect();
        RunSeconds(1.1f);  // the wheel's animation and the point
        UntilReady();
    }
    EXPECT_FLOAT_EQ(Points(), 4);
    EXPECT_EQ(Health(), 3);
    // Careless: three lifts at once.
    for (int i = 0; i < 3 && Level().IsLevelStarted(); ++i) {
        Play("tap-at 0.5 0.5\nwait 0.6\n");
        UntilReady();
    }
    Play("wait 2\n");
    EXPECT_EQ(Health(), 0);
    EXPECT_TRUE(Level().IsLevelFinished());
}
