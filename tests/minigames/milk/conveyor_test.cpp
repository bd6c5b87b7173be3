/*
 * Exercises the bottle change on the milk conveyor, in which a new bottle slides in while the
 * filled one leaves and goes back to the pool. The first change begins by itself once the level is
 * built; later ones follow OnFinishedDecrease, which comes from a real pour or is raised directly
 * by the test. While a change runs newBottleReady is false, and the counters on the spawning and
 * ready events tell how many changes began and ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "milk_rig.h"
#include "platform/log.h"

using MilkConveyor = milk_testing::MilkTest;
using platform::Vec3;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(MilkConveyor, FirstChangeBringsAFullSizeBottleAndMovesNothingOut) {
    Build();
    const Vec3 stop = spawnPoint->transform().position();
    ExpectNear(conveyor->startPosAnim, stop - Vec3(20, 0, 0));
    ExpectNear(conveyor->endPosAnim, stop + Vec3(20, 0, 0));
    EXPECT_EQ(spawning.count, 1);
    EXPECT_FALSE(conveyor->newBottleReady);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(conveyor->previousBottle.get(), nullptr);
    EXPECT_EQ(FreeBottles(), kPoolSize - 1);
    ExpectNear(Current()->transform().localScale(), Vec3(1.2f));
    EXPECT_EQ(Current()->transform().parentObject(), conveyor->gameObject());

    RunSeconds(conveyor->spawnTime);
    EXPECT_TRUE(conveyor->newBottleReady);
    EXPECT_EQ(ready.count, 1);
    ExpectNear(Current()->transform().position(), stop);
    EXPECT_EQ(FreeBottles(), kPoolSize - 1);
    EXPECT_FLOAT_EQ(conveyor->GetRelativeBottleSize(), 1.0f);
}

TEST_F(MilkConveyor, ChangeSlidesTheFilledBottleOutAndReturnsItEmptied) {
    Build();
    WaitUntilReady();
    StartLevel();
    platform::SceneObject* first = Current();
    Hold(FramesFor(0.9f));
    RunSeconds(2.5f);  // pipe shrinks, the stream drains
    ASSERT_EQ(finished.count, 1);
    EXPECT_EQ(spawning.count, 2);
    // The pour is over but the change is not, so the conveyor still holds the old bottle here; it
    // lets go when the change completes.
    EXPECT_EQ(conveyor->previousBottle.get(), first);
    platform::SceneObject* second = Current();
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->activeSelf() && second->activeSelf());  // both shown while they move

    WaitUntilReady();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parentObject(), conveyor->gameObject());
    ExpectNear(first->transform().position(), conveyor->endPosAnim);
    ExpectNear(first->GetComponent<FTM_Bottle>()->milk->transform().localScale(), Vec3(0));
    EXPECT_EQ(conveyor->previousBottle.get(), nullptr);
    EXPECT_EQ(FreeBottles(), kPoolSize - 1);
}

TEST_F(MilkConveyor, FinishedDecreaseDuringAChangeStartsNoSecondChange) {
    Build();
    ASSERT_FALSE(conveyor->newBottleReady);
    platform::SceneObject* arriving = Current();
    // This lands in the middle of a change. Acting on it would replace the bottle that is still
    // sliding in, so the request has to be dropped.
    FTM_GrowWhenHolding::OnFinishedDecrease.Raise(2);
    EXPECT_EQ(spawning.count, 1);
    EXPECT_EQ(Current(), arriving);
    WaitUntilReady();
    EXPECT_EQ(ready.count, 1);
}

TEST_F(MilkConveyor, BottleSizesFollowCompletedRuns) {
    struct Case {
        int completedRuns;
        float lower;  // smallest possible scale; the largest is 1.2
    };
    // As shares of 1.2 the lower bounds are 1, 0.8, 0.6, 0.4 and then 0.3, which four runs reach
    // and nine do not go below.
    const Case cases[] = {{0, 1.2f}, {1, 0.96f}, {2, 0.72f}, {3, 0.48f}, {4, 0.36f}, {9, 0.36f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completedRuns);
        // Each case needs a fresh runtime, and SetUp subscribes the counters again after the
        // reset. The run count goes in before Build because the first bottle's size already
        // depends on it.
        TearDown();
        SetUp();
        LevelManager::timesLevelCompleted = c.completedRuns;
        Build();
        float smallest = 10, largest = 0;
        for (int i = 0; i < 40; ++i) {
            WaitUntilReady();
            const float size = conveyor->bottleSize;
            EXPECT_FLOAT_EQ(Current()->transform().localScale().x, size);
            EXPECT_FLOAT_EQ(conveyor->GetRelativeBottleSize(), size / 1.2f);
            smallest = std::min(smallest, size);
            largest = std::max(largest, size);
            FTM_GrowWhenHolding::OnFinishedDecrease.Raise(1);
        }
        EXPECT_GE(smallest, c.lower - 1e-5f);
        EXPECT_LE(largest, 1.2f + 1e-5f);
        // Forty draws spread over the whole range.
        EXPECT_LT(smallest, c.lower + 0.15f * (1.2f - c.lower) + 1e-5f);
        // After four runs the range is 0.36 to 1.2, so some draw must fall below about 0.486 and
        // another exceed 1.074. With no runs the range is a single point and both limits become
        // 1.2.
        EXPECT_GT(largest, 1.2f - 0.15f * (1.2f - c.lower) - 1e-5f);
    }
}

TEST_F(MilkConveyor, SecondConveyorRemovesItself) {
    Build();
    BottleManager* first = conveyor;
    BottleManager* second = nullptr;
    {
        platform::BuildScope scope;
        second = rt().CreateObject("Conveyor2")->AddComponent<BottleManager>();
    }
    // Gives the duplicate time to remove itself. Its pointer is not dereferenced afterwards, since
    // the component may be gone.
    Frames(2);
    EXPECT_EQ(BottleManager::Instance.get(), first);
    EXPECT_EQ(rt().FindComponents<BottleManager>().size(), 1u);
    EXPECT_EQ(spawning.count, 1);
    (void)second;
}

TEST_F(MilkConveyor, ExhaustedPoolSkipsTheArrivalAndTheLevelGoesOn) {
    // With a pool of one, the leaving bottle is still in use when the next one is requested, so
    // the change has to complete without an arrival.
    Build(1);
    WaitUntilReady();
    platform::SceneObject* only = Current();
    platform::LogCapture log;
    FTM_GrowWhenHolding::OnFinishedDecrease.Raise(1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "BottleManager: no free bottle"));
    EXPECT_EQ(Current(), nullptr);
    WaitUntilReady();
    EXPECT_EQ(ready.count, 2);
    EXPECT_FALSE(only->activeSelf());  // the leaving bottle went back

    FTM_GrowWhenHolding::OnFinishedDecrease.Raise(1);
    EXPECT_EQ(Current(), only);  // the next change finds it again
    WaitUntilReady();
    EXPECT_EQ(ready.count, 3);
}
