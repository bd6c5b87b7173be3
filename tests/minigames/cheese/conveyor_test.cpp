// The mold conveyor, the fill areas and the swirl machine on a bare level.
#include <gtest/gtest.h>

#include "minigames/cheese/cheese_rig.h"
#include "platform/random.h"

using namespace cheese_testing;
using platform::Vec3;

// Sizes by difficulty, over many seeded draws: every draw within its bounds, and the bounds
// reached (nearly) at both ends.
TEST(MoldDifficulty, ScalesAndBandHeightsStayWithinTheirBounds) {
    platform::Random::Seed(99);
    const struct {
        float authored;
        int runs;
        float lo, hi;  // the range the draws must cover
        bool band;     // a fill area's height (else a mold's scale)
    } rows[] = {
        {1, 0, 1, 1, false},
        {1, 1, 0.8f, 1, false},
        {1, 3, 0.4f, 1, false},
        {1, 4, 0.3f, 1, false},
        {1, 9, 0.3f, 1, false},
        {0.6f, 2, 0.36f, 0.6f, false},
        {0.2f, 3, 0.2f, 0.2f, false},  // authored below the 0.3 floor: it keeps its scale
        {1, 0, 1, 1, true},
        {1, 1, 0.9f, 1, true},
        {1, 2, 0.8f, 1, true},
        {1, 3, 0.7f, 1, true},
        {1, 8, 0.7f, 1, true},
        {-1, 2, -1, -0.8f, true},  // a band below world height 0 keeps ordered bounds
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.authored << " after " << row.runs
                                        << (row.band ? " (band)" : " (mold)"));
        float seenLo = row.hi, seenHi = row.lo;
        for (int i = 0; i < 400; ++i) {
            const float v = row.band
                                ? MTC_FillArea::HeightByDifficulty(row.authored, row.runs, 0.1f)
                                : MTC_MoldManager::ScaleByDifficulty(row.authored, row.runs, 0.2f);
            ASSERT_GE(v, row.lo - 1e-5f);
            ASSERT_LE(v, row.hi + 1e-5f);
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        EXPECT_LT(seenLo - row.lo, 0.02f * (row.hi - row.lo) + 1e-5f);
        EXPECT_LT(row.hi - seenHi, 0.02f * (row.hi - row.lo) + 1e-5f);
    }
}

TEST_F(CheeseTest, FirstChangeBringsOneMoldAndSendsNothingAway) {
    Build();
    EXPECT_EQ(conveyor->startPosAnim, Vec3(-2, 0, 0));
    EXPECT_EQ(conveyor->endPosAnim, Vec3(2, 0, 0));
    EXPECT_EQ(spawning.count, 1);
    UntilReady();
    ASSERT_TRUE(conveyor->currentMold);
    EXPECT_EQ(ready.last, conveyor->currentMold->gameObject());
    EXPECT_EQ(machine->currentMold.get(), conveyor->currentMold.get());
    EXPECT_EQ(conveyor->currentMold->transform().position(), Vec3(0));
    EXPECT_FALSE(conveyor->previousMold);
    EXPECT_EQ(resets.count, 0);
    EXPECT_EQ(FreeMolds(), 2);
    // Never completed: template scale and authored band height.
    EXPECT_EQ(conveyor->currentMold->transform().localScale(), Vec3(1));
    EXPECT_FLOAT_EQ(
        conveyor->currentMold->GetComponentInChildren<MTC_FillArea>()->transform().position().y, 1);
    // Before play the countdown waits.
    RunSeconds(6);
    EXPECT_EQ(spawning.count, 1);
}

// A countdown that ends while a judged mold's wheel is still growing starts one change; the end
// of the wheel starts a second, and the mold that was riding in leaves unfilled at once (one
// health). Every mold and wheel still finds its way back to its pool.
TEST_F(CheeseTest, CountdownEndingDuringTheWheelChangesTwiceAndLosesNoMold) {
    Build(3, 2, 2.0f);
    UntilReady();
    StartLevel();
    FillUntilCorrect();  // at one turn a second: about 1.2 s of the 2 s countdown
    ASSERT_LT(timer->currentTime(), 1.0f);
    ASSERT_EQ(spawning.count, 1);
    RunSeconds(1.1f);  // countdown ended mid-wheel (no health: the mold is correct); then the wheel
    EXPECT_EQ(spawning.count, 3);
    EXPECT_EQ(hits.count, 1);
    EXPECT_EQ(level->currentPlayerHealth(), 2);  // the mold sent back before it arrived
    RunSeconds(2.5f);
    EXPECT_EQ(ready.count, 2);  // only the last one arrived
    EXPECT_EQ(resets.count, 2);
    EXPECT_EQ(FreeMolds(), 2);
    EXPECT_EQ(FreeWheels(), 2);
}

TEST_F(CheeseTest, TurnsAtOrBelowTheThresholdRaiseNothing) {
    Build(3, 2, 5, [this] { machine->minAngleToRotate = 180; });
    UntilReady();
    StartLevel();
    MTC_Mold* mold = conveyor->currentMold.get();
    Finger f(2);
    f.Circle(60);
    EXPECT_FLOAT_EQ(mold->cheese->transform().localPosition().y, 0.1f);
    EXPECT_FLOAT_EQ(machine->cheeseeVFX->currentSize, 0);
    f.Lift();
    // The judgement still runs: a fail with a wheel the size of the little cheese.
    RunSeconds(0.6f);
    EXPECT_EQ(judged.count, 1);
    EXPECT_EQ(hits.count, 0);
}

TEST_F(CheeseTest, CheeseStreamFollowsTheTurnAndStopsWithTheFinger) {
    Build();
    UntilReady();
    StartLevel();
    Finger f;
    f.Circle(40);
    // One turn a second at 60 frames: 6 degrees a frame (past the first half turn, which fills
    // and pours nothing until it is complete).
    EXPECT_NEAR(machine->cheeseeVFX->currentSize, 6, 1.5f);
    EXPECT_NEAR(machine->cheeseeVFX->vfx->main.startSize.constantMax, 0.12f, 0.03f);
    EXPECT_NEAR(machine->swirlDirection.y, 0, 1e-5f);
    EXPECT_NEAR(glm::length(machine->swirlDirection), 1, 1e-5f);
    f.Lift();
    EXPECT_FLOAT_EQ(machine->cheeseeVFX->currentSize, 0);
}

TEST_F(CheeseTest, SecondManagerRemovesItself) {
    Build();
    MTC_MoldManager* second = nullptr;
    {
        platform::BuildScope scope;
        second = rt().CreateObject("Conveyor2")->AddComponent<MTC_MoldManager>();
    }
    Frames(2);
    EXPECT_EQ(MTC_MoldManager::Instance.get(), conveyor);
    EXPECT_EQ(rt().FindComponents<MTC_MoldManager>().size(), 1u);
    (void)second;
}

TEST(MoldTurn, AngleBetweenDirections) {
    EXPECT_FLOAT_EQ(MTC_SwirlMachine::TurnAngle(Vec3(0, 0, 1), Vec3(1, 0, 0)), 90);
    EXPECT_FLOAT_EQ(MTC_SwirlMachine::TurnAngle(Vec3(0, 0, 1), Vec3(0, 0, -1)), 180);
    EXPECT_FLOAT_EQ(MTC_SwirlMachine::TurnAngle(Vec3(0, 0, 1), Vec3(0, 0, 1)), 0);
    EXPECT_FLOAT_EQ(MTC_SwirlMachine::TurnAngle(Vec3(0), Vec3(0, 0, 1)), 0);  // no direction
}
