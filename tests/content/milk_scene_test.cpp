// SCE_Level2, Fill the Milk, played through the automation runner from the play button to the win
// panel, the way a player's finger would: holds at the screen centre pour, lifts stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "content/build_list.h"
#include "core/feedback/feedback_as_ui.h"
#include "core/level/level_manager.h"
#include "core/level/level_test_support.h"
#include "core/level/ui_manager.h"
#include "input/hold_detector.h"
#include "level_scene_fixture.h"
#include "minigames/milk/bottle.h"
#include "minigames/milk/bottle_manager.h"
#include "minigames/milk/fill_bar.h"
#include "minigames/milk/grow_when_holding.h"
#include "minigames/milk/milk_events.h"
#include "minigames/milk/pipe_vfx_controller.h"
#include "platform/automation/runner.h"
#include "platform/automation/script.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/services/fake_ads.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "services/ads/ad_manager.h"
#include "shared/object_pooling.h"
#include "support/runtime_fixture.h"

using milk_testing::Calls;
using namespace platform;

namespace {
class FillTheMilk : public level_scene_test::LevelSceneTest {
  protected:
    void SetUp() override {
        LevelSceneTest::SetUp();
        BottleManager::OnNewBottleSpawning.Subscribe(&spawning_, &Calls::Hit);
        BottleManager::OnNewBottleReady.Subscribe(&ready_, &Calls::Hit);
        FTM_GrowWhenHolding::OnStartFill.Subscribe(&fills_, &Calls::HitFloat);
        LevelManager::OnHit.Subscribe(&hits_, &Calls::Hit);
        LevelManager::OnFail.Subscribe(&fails_, &Calls::Hit);
    }

    // The Milk objective is the one played last, with `completedRuns` runs behind it.
    void Load(int completedRuns = 0) { LoadLevel("SCE_Level2", "Milk", completedRuns); }
    // Runs until the next bottle has stopped at the stand (the one after the last seen) and its
    // band has been placed.
    void UntilReady() {
        for (int i = 0; i < 600 && ready_.count <= readySeen_; ++i) Frames(1);
        ASSERT_GT(ready_.count, readySeen_);
        readySeen_ = ready_.count;
        RunSeconds(0.35f);
    }
    static BottleManager& Conveyor() { return *BottleManager::Instance; }
    static RectTransform* Band() {
        return Runtime::Get().Find("FillBar/FillCorrect")->GetComponent<RectTransform>();
    }
    static Slider* Bar() { return Runtime::Get().FindComponent<FTM_FillBar>(true)->fillBar.get(); }
    static FTM_GrowWhenHolding* Pipe() {
        return Runtime::Get().FindComponent<FTM_GrowWhenHolding>();
    }
    static float MilkHeight() {
        return Conveyor()
            .currentBottle->GetComponent<FTM_Bottle>()
            ->milk->transform()
            .localScale()
            .z;
    }
    // The hold, in seconds, that brings the bar to the middle of the band.
    static float HoldForMiddleOfBand() {
        const float middle = (Band()->anchorMin().y + Band()->anchorMax().y) / 2;
        return middle / (Pipe()->growFactor / (Pipe()->maxGrow - 1));
    }

    Calls spawning_, ready_, fills_, hits_, fails_;
    int readySeen_ = 0;
};
}  // namespace

TEST_F(FillTheMilk, SceneCarriesTheLevelPieces) {
    Load();
    EXPECT_EQ(Level().GetObjetivePoints(), 5);
    EXPECT_FALSE(Level().GetPlayerHasHealth());
    EXPECT_EQ(Level().currentPlayerAmmo(), 0);
    EXPECT_EQ(Conveyor().spawn.get(), Level().GetSpawn());
    auto* pool = Conveyor().GetComponent<ObjectPooling>();
    ASSERT_NE(pool, nullptr);
    ASSERT_GE(pool->Objects().size(), 3u);
    for (const auto& bottle : pool->Objects()) {
        auto* b = bottle->GetComponent<FTM_Bottle>();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->milk);
    }
    ASSERT_NE(Pipe(), nullptr);
    EXPECT_TRUE(Pipe()->fillVFX && Pipe()->fillVFX->vfx);
    EXPECT_EQ(rt().FindComponents<HoldDetector>().size(), 1u);
    EXPECT_TRUE(AdManager::instance);
    EXPECT_TRUE(UIManager::Instance);
    auto* feedback = rt().FindComponent<FeedbackAsUI>(true);
    ASSERT_NE(feedback, nullptr);
    EXPECT_FALSE(feedback->hitTexts.empty());
    // The bar's value range is the pipe's growth range: bar level and pour agree.
    auto* fillBar = rt().FindComponent<FTM_FillBar>(true);
    ASSERT_NE(fillBar, nullptr);
    EXPECT_FLOAT_EQ(fillBar->fillBar->maxValue() - fillBar->fillBar->minValue(),
                    Pipe()->maxGrow - Pipe()->initialSize);
}

TEST_F(FillTheMilk, FiveCorrectPoursWinTheLevel) {
    Load();
    Play("wait 1\ntap PlayButton\n");
    ASSERT_TRUE(Level().IsLevelStarted());
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        UntilReady();
        EXPECT_NEAR(Band()->anchorMin().y, 0.55f, 1e-5f);
        EXPECT_NEAR(Band()->anchorMax().y, 0.75f, 1e-5f);
        EXPECT_NEAR(Conveyor().currentBottle->transform().localScale().x, 1.2f, 1e-5f);
        Play("hold 2.15\nwait 1.2\n");  // poured, drained and judged
        EXPECT_FLOAT_EQ(Points(), static_cast<float>(i));
        EXPECT_NEAR(MilkHeight(), 1.05f, 1e-4f);
    }
    EXPECT_EQ(hits_.count, 5);
    EXPECT_EQ(fails_.count, 0);
    Play("wait 1.5\nexpect-log ACTIVATE WIN PANEL\n");
    EXPECT_EQ(UIManager::Instance->uiState, UIState::win);
}

TEST_F(FillTheMilk, OverfillGivesFailFeedbackAndNoPoint) {
    Load(3);
    Play("wait 1\ntap PlayButton\n");
    UntilReady();
    ASSERT_LT(Conveyor().GetRelativeBottleSize(), 0.97f) << "seeded draw";
    auto* feedback = rt().FindComponent<FeedbackAsUI>(true);
    Play("hold 3\nwait 1.2\n");  // the bar tops out above the band
    EXPECT_FLOAT_EQ(Points(), 0);
    EXPECT_EQ(fails_.count, 1);
    EXPECT_EQ(hits_.count, 0);
    EXPECT_EQ(feedback->failVFXs().size(), 1u);
    EXPECT_NEAR(MilkHeight(), 1.10f, 1e-4f);  // brimming over

    UntilReady();  // the level goes on with the next bottle
    Play("hold " + std::to_string(HoldForMiddleOfBand()) + "\nwait 1.2\n");
    EXPECT_FLOAT_EQ(Points(), 1);
}

TEST_F(FillTheMilk, OnTheFirstPlayAPourHeldPastTheBandBrimsAndFails) {
    // Every bottle is the largest on a first play; a correct pour is a comfortable 1.83 to 2.5 s
    // of holding, and holding on well past it runs the milk over.
    struct Case {
        float seconds;
        bool scores;
        float milk;
    };
    const Case cases[] = {{1.9f, true, 1.05f},
                          {2.45f, true, 1.05f},
                          {3.0f, false, 1.10f},
                          {4.0f, false, 1.10f},
                          {1.5f, false, -1}};
    Load();
    Play("wait 1\ntap PlayButton\n");
    float points = 0;
    int fails = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        UntilReady();
        EXPECT_NEAR(Conveyor().GetRelativeBottleSize(), 0.75f, 1e-5f);
        Play("hold " + std::to_string(c.seconds) + "\nwait 1.3\n");
        points += c.scores ? 1.0f : 0.0f;
        fails += c.scores ? 0 : 1;
        EXPECT_FLOAT_EQ(Points(), points);
        EXPECT_EQ(fails_.count, fails);
        if (c.milk > 0) {  // a short pour's bottle has gone by now
            EXPECT_NEAR(MilkHeight(), c.milk, 1e-4f);
        }
    }
}

TEST_F(FillTheMilk, HoldingWhileTheConveyorChangesBottlePoursNothing) {
    Load();
    Play("wait 1\ntap PlayButton\nhold 2.25\n");
    ASSERT_EQ(fills_.count, 1);
    for (int i = 0; i < 600 && spawning_.count < 2; ++i) Frames(1);
    ASSERT_EQ(spawning_.count, 2);  // the change of bottle has begun
    Play("hold 0.6\n");
    EXPECT_FALSE(Conveyor().newBottleReady);
    EXPECT_EQ(fills_.count, 1);
    EXPECT_FLOAT_EQ(Pipe()->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(Bar()->value(), 0);
    UntilReady();
    EXPECT_FLOAT_EQ(Points(), 1);
    EXPECT_FLOAT_EQ(Bar()->value(), 0);
    Play("hold 2.25\nwait 1.2\n");  // the next bottle pours as usual
    EXPECT_FLOAT_EQ(Points(), 2);
}

TEST_F(FillTheMilk, AfterThreeCompletedRunsBottlesVaryAndTheBandFollowsEach) {
    Load(3);
    EXPECT_EQ(Level().GetObjetivePoints(), 8);  // one more bottle per completed run
    Play("wait 1\ntap PlayButton\n");
    std::set<float> sizes;
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        UntilReady();
        const float r = Conveyor().GetRelativeBottleSize();
        sizes.insert(r);
        EXPECT_GE(r, 0.4f * 0.75f - 1e-5f);
        EXPECT_LE(r, 0.75f + 1e-5f);
        EXPECT_NEAR(Conveyor().currentBottle->transform().localScale().x, r * 1.6f, 1e-4f);
        EXPECT_NEAR(Band()->anchorMax().y, r, 1e-5f);
        EXPECT_NEAR(Band()->anchorMin().y, r - 0.2f, 1e-5f);
        Play("hold " + std::to_string(HoldForMiddleOfBand()) + "\n");
        RunSeconds(r + 0.15f);  // the bar has drained and the milk risen; the bottle still stands
        EXPECT_FLOAT_EQ(Points(), static_cast<float>(i));
        EXPECT_NEAR(MilkHeight(), 1.05f, 1e-4f);
    }
    EXPECT_EQ(sizes.size(), 8u);
    EXPECT_GT(*sizes.rbegin() - *sizes.begin(), 0.2f);
    EXPECT_EQ(fails_.count, 0);
    Play("wait 1.5\nexpect-log ACTIVATE WIN PANEL\n");
}

TEST_F(FillTheMilk, SecondLoadLeavesNoCallbacksOfTheFirst) {
    auto counts = [] {
        return std::vector<int>{HoldDetector::OnHoldStarted.Count(),
                                HoldDetector::OnHoldRealeased.Count(),
                                BottleManager::OnNewBottleReady.Count(),
                                FTM_GrowWhenHolding::OnStartFill.Count(),
                                FTM_GrowWhenHolding::OnStartDecrease.Count(),
                                FTM_GrowWhenHolding::OnStartDecreaseWithSize.Count(),
                                FTM_GrowWhenHolding::OnFinishedDecrease.Count(),
                                UIManager::OnLevelStarted.Count(),
                                UIManager::OnLevelFinished.Count()};
    };
    Load();
    Play("wait 1\ntap PlayButton\nhold 1\nwait 3\n");  // bottles shown and returned, a pour made
    const std::vector<int> once = counts();
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level2"));
    Frames(1);
    EXPECT_EQ(counts(), once);
}

TEST_F(FillTheMilk, APourLiftedOverTheFillBarStillEnds) {
    Load();
    Play("wait 1\ntap PlayButton\n");
    UntilReady();
    // The finger goes down at the centre, pours, slides onto the fill bar and lifts there.
    Rect bar = Bar()->GetComponent<RectTransform>()->screenRect();
    const float fx = bar.center().x / static_cast<float>(Screen::width());
    const float fy = bar.center().y / static_cast<float>(Screen::height());
    const int frames = static_cast<int>(HoldForMiddleOfBand() * 60);
    Play("down 0.5 0.5\nframes " + std::to_string(frames) + "\nmove " + std::to_string(fx) + " " +
         std::to_string(fy) + "\nup\nwait 1.2\n");
    EXPECT_FLOAT_EQ(Points(), 1);  // ended where it was let go, in the band
    EXPECT_EQ(fails_.count, 0);
    // And the next bottle pours as usual.
    UntilReady();
    Play("hold " + std::to_string(HoldForMiddleOfBand()) + "\nwait 1.2\n");
    EXPECT_FLOAT_EQ(Points(), 2);
}

// The header's long-run table at 0 and 100 completed runs: after 100 runs the bottles stay
// within their floor, a careful pour into the middle of the band still scores, and a careless
// one held past the band still scores nothing.
TEST_F(FillTheMilk, AfterAHundredRunsACarefulPourScoresAndACarelessOneDoesNot) {
    Load(0);
    EXPECT_EQ(Level().GetObjetivePoints(), 5);
    TearDown();
    SetUp();
    Load(100);
    EXPECT_EQ(Level().GetObjetivePoints(), 105);
    Play("wait 1\ntap PlayButton\n");
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        UntilReady();
        const float r = Conveyor().GetRelativeBottleSize();
        EXPECT_GE(r, 0.3f * 0.75f - 1e-5f);
        Play("hold " + std::to_string(HoldForMiddleOfBand()) + "\n");
        RunSeconds(r + 0.15f);
        EXPECT_FLOAT_EQ(Points(), static_cast<float>(i));
    }
    UntilReady();
    Play("hold 3\n");
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(Points(), 5);
}
