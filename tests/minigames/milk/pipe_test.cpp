/*
 * Plays pours against the milk rig and checks how the pipe's scale, the bar, the stream and the
 * raised events answer a hold and its release. A test builds the rig, starts the level, then
 * advances time by frames or seconds; where it needs a pour it first waits for a ready bottle.
 * Holds arrive as touches through the platform's input or as events raised straight at the pipe.
 */
#include <gtest/gtest.h>

#include "milk_rig.h"

using milk_testing::Calls;
using milk_testing::MilkTest;

namespace {
class MilkPipe : public MilkTest {
  protected:
    void SetUp() override {
        MilkTest::SetUp();
        // The events belong to the class, so the counters can be hooked before a test builds its
        // pipe.
        FTM_GrowWhenHolding::OnStartDecrease.Subscribe(&decreases, &Calls::Hit);
        FTM_GrowWhenHolding::OnStartDecreaseWithSize.Subscribe(&withSize, &Calls::HitFloat);
    }
    float PipeX() const { return pipe->transform().localScale().x; }
    Calls decreases, withSize;
};
}  // namespace

TEST_F(MilkPipe, HoldWhileTheConveyorChangesBottleDoesNothing) {
    Build();
    StartLevel();
    ASSERT_FALSE(conveyor->newBottleReady);  // the first bottle is still arriving
    HoldDetector::OnHoldStarted.Raise();     // straight to the pipe, past the detector
    Frames(30);
    HoldDetector::OnHoldRealeased.Raise();
    EXPECT_EQ(fills.count, 0);
    EXPECT_FALSE(pipe->isGrowing);
    EXPECT_FLOAT_EQ(PipeX(), 1);
    EXPECT_EQ(decreases.count, 0);
    EXPECT_FLOAT_EQ(bar->value(), 0);
}

TEST_F(MilkPipe, HoldBeyondTheMaximumStopsThePipeWhileTheBarReachesTheTop) {
    Build();
    WaitUntilReady();
    StartLevel();
    platform::LogCapture log;
    platform::Input::Down(0, platform::Vec2(540, 960));
    // Half a second pours about half the size, so the maximum is reached after about one second
    // and the remaining half must not widen the pipe.
    Frames(FramesFor(1.5f));
    EXPECT_EQ(fills.count, 1);
    EXPECT_FLOAT_EQ(fills.last, pipe->growFactor);
    EXPECT_EQ(log.Count("0.2"), 2);  // the rate, logged by the pipe and by the bar
    EXPECT_GE(PipeX(), pipe->maxGrow);
    // The last growth step may carry the scale past maxGrow, but by less than one frame's growth.
    EXPECT_LT(PipeX(), pipe->maxGrow + pipe->growFactor * testing_support::kFrame + 1e-5f);
    EXPECT_FLOAT_EQ(pipe->transform().localScale().z, PipeX());
    EXPECT_FLOAT_EQ(pipe->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(bar->normalizedValue(), 1);
    const float atRelease = PipeX();
    platform::Input::Up(0);
    Frames(1);
    EXPECT_EQ(decreases.count, 1);
    EXPECT_EQ(withSize.count, 1);
    EXPECT_NEAR(withSize.last, 1, 0.01f);
    // That same overshoot puts the reported size at or slightly above 1.
    EXPECT_GE(withSize.last, 1);
    EXPECT_FLOAT_EQ(pipe->sizeWhenHoldRealeased, atRelease);
}

TEST_F(MilkPipe, ShrinkTimeIsProportionalToThePour) {
    Build();
    WaitUntilReady();
    StartLevel();
    Hold(FramesFor(0.5f));
    ASSERT_TRUE(pipe->isDecreasing);
    EXPECT_NEAR(withSize.last, 0.5f, 1e-3f);
    EXPECT_TRUE(stream->isEmitting());
    // Half a pour shrinks in half of decreaseTime: 0.05 seconds before that moment the pipe is
    // still wide, 0.05 seconds after it the pipe is at rest.
    RunSeconds(pipe->decreaseTime * 0.5f - 0.05f);
    EXPECT_GT(PipeX(), 1);
    EXPECT_TRUE(stream->isEmitting());
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(PipeX(), 1);
    EXPECT_FALSE(stream->isEmitting());
}

TEST_F(MilkPipe, FinishedDecreaseWaitsForTheLastDrop) {
    Build();
    WaitUntilReady();
    StartLevel();
    Hold(FramesFor(0.5f));
    RunSeconds(pipe->decreaseTime * 0.5f + 0.05f);  // back at rest
    ASSERT_FALSE(stream->isEmitting());
    ASSERT_GT(stream->particleCount(), 0);
    // The scale is back at 1, but the decrease counts as running while drops are in the air.
    EXPECT_TRUE(pipe->isDecreasing);
    EXPECT_EQ(finished.count, 0);
    while (stream->particleCount() > 0) {
        EXPECT_EQ(finished.count, 0);
        Frames(1);
    }
    // One more frame lets the pipe notice the empty stream.
    Frames(1);
    EXPECT_EQ(finished.count, 1);
    EXPECT_FALSE(pipe->isDecreasing);
    // The event carries the size at release, not the present scale of 1.
    EXPECT_FLOAT_EQ(finished.last, pipe->sizeWhenHoldRealeased);
}

TEST_F(MilkPipe, ReleaseWithoutGrowthChangesNothing) {
    Build();
    WaitUntilReady();
    platform::Input::Down(0, platform::Vec2(540, 960));  // down before the play button
    Frames(5);
    StartLevel();
    platform::Input::Up(0);  // a release with no start
    Frames(1);
    HoldDetector::OnHoldRealeased.Raise();
    EXPECT_EQ(decreases.count, 0);
    EXPECT_FALSE(pipe->isDecreasing);
    EXPECT_FLOAT_EQ(PipeX(), 1);
}

TEST_F(MilkPipe, LevelFinishingDuringAPourLeavesThePipeSwollen) {
    Build();
    WaitUntilReady();
    StartLevel();
    platform::Input::Down(0, platform::Vec2(540, 960));
    Frames(60);
    level->ForceLevelFinish();
    const float swollen = PipeX();
    // Neither more holding nor the later release may move the scale once the level has finished.
    Frames(30);
    platform::Input::Up(0);
    Frames(30);
    EXPECT_GT(swollen, 1);
    EXPECT_FLOAT_EQ(PipeX(), swollen);
    EXPECT_EQ(decreases.count, 0);
    EXPECT_TRUE(pipe->isGrowing);
}
