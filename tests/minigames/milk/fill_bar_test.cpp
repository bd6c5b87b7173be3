/*
 * Checks how a pour is judged and shown: the verdict against the correct band, the draining of the
 * bar, the milk's height in the bottle, and the placing of band and pointer. The first two tests
 * call Judge alone; the others build the level, and several carry a pour from the hold through the
 * draining to the verdict. The band's top follows the relative bottle size and its bottom lies 0.2
 * lower, so tests that read it first wait RelocateFillCorrectTime for it to settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "milk_rig.h"
#include "platform/ui/rect_transform.h"

using MilkPour = milk_testing::MilkTest;

namespace {
// The band is placed by its anchors, which are fractions of the bar's height, so they compare
// directly with relative pours and bottle sizes.
float BandBottom(const platform::Image* band) {
    return band->rectTransform()->anchorMin().y;
}
float BandTop(const platform::Image* band) {
    return band->rectTransform()->anchorMax().y;
}
}  // namespace

TEST(MilkFillBar, JudgesOnTheBandWithItsTolerance) {
    using V = FTM_FillBar::Verdict;
    struct Case {
        float fill, bottom, top, tolerance;
        V verdict;
    };
    // Tolerance 1 accepts only the band itself, edges included. At 0.9 a level 0.05 past either
    // edge (0.65 or 0.35 for 0.4 to 0.6) is scoredOutside, while 0.15 past the top (0.75) fails.
    const Case cases[] = {
        {0.9f, 0.8f, 1.0f, 1, V::correct},
        {0.8f, 0.8f, 1.0f, 1, V::correct},
        {1.0f, 0.8f, 1.0f, 1, V::correct},
        {0.79f, 0.8f, 1.0f, 1, V::fail},
        {0.61f, 0.4f, 0.6f, 1, V::fail},
        {0.0f, 0.4f, 0.6f, 1, V::fail},
        {0.65f, 0.4f, 0.6f, 0.9f, V::scoredOutside},
        {0.35f, 0.4f, 0.6f, 0.9f, V::scoredOutside},
        {0.75f, 0.4f, 0.6f, 0.9f, V::fail},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FTM_FillBar::Judge(c.fill, c.fill, c.bottom, c.top, c.tolerance), c.verdict)
            << c.fill << " in " << c.bottom << ".." << c.top << " tolerance " << c.tolerance;
    }
}

TEST(MilkFillBar, APourOfExactlyTheBandsLengthLandsOnItsEdge) {
    // 120 frames at 0.4 bar units a second, summed in single precision as the bar does, end a
    // hair below 0.8; that is the band's lower edge and counts as inside. Likewise for the top.
    float level = 0;
    for (int i = 0; i < 120; ++i) level += 0.4f * (1.0f / 60.0f);
    // If the sum came out as exactly 0.8, the checks below would say nothing about rounding.
    ASSERT_NE(level, 0.8f);
    EXPECT_EQ(FTM_FillBar::Judge(level, level, 0.8f, 1.0f, 1), FTM_FillBar::Verdict::correct);
    // Mirrors the same tiny shortfall to just above the top edge. The slack that absorbs it must
    // stay below one frame of pouring, about 0.0067, as the last check shows.
    EXPECT_EQ(FTM_FillBar::Judge(0.6f + (0.8f - level), 0.6f + (0.8f - level), 0.4f, 0.6f, 1),
              FTM_FillBar::Verdict::correct);
    // One frame of pouring past an edge is still outside.
    EXPECT_EQ(FTM_FillBar::Judge(0.8f - 0.4f / 60, 0.8f - 0.4f / 60, 0.8f, 1.0f, 1),
              FTM_FillBar::Verdict::fail);
}

TEST_F(MilkPour, FirstPlayCorrectPourScoresAndFillsTheBottleTo105) {
    Build();
    EXPECT_FALSE(bar->gameObject()->activeSelf());  // hidden until play
    WaitUntilReady();
    RunSeconds(fillBar->RelocateFillCorrectTime);
    EXPECT_NEAR(BandBottom(band), 0.8f, 1e-5f);
    EXPECT_NEAR(BandTop(band), 1.0f, 1e-5f);
    StartLevel();
    EXPECT_TRUE(bar->gameObject()->activeSelf());

    Hold(FramesFor(0.9f));
    EXPECT_NEAR(bar->normalizedValue(), 0.9f, 1e-3f);
    EXPECT_FALSE(fillBar->filling);
    RunSeconds(0.1f + fillBar->maxFillBarTime * 0.9f + 0.05f);  // drained and judged
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 1);
    EXPECT_EQ(hits.count, 1);
    EXPECT_EQ(fails.count, 0);
    // A pour of 0.9 is short of the size 1 but within 0.2 of it, so the bottle shows as full.
    EXPECT_NEAR(MilkHeight(), 1.05f, 1e-4f);
}

TEST_F(MilkPour, PourJustAboveTheBandFailsWithoutPointAndBrims) {
    LevelManager::timesLevelCompleted = 3;
    Build();
    WaitUntilReady();
    RunSeconds(fillBar->RelocateFillCorrectTime);
    const float r = conveyor->GetRelativeBottleSize();
    // The pour goes 0.03 past the band's top, so the size must leave room for that below the
    // maximum pour of 1.
    ASSERT_LT(r, 0.95f) << "seeded draw";
    EXPECT_NEAR(BandTop(band), r, 1e-5f);
    EXPECT_NEAR(BandBottom(band), r - 0.2f, 1e-5f);
    StartLevel();
    Hold(FramesFor(r + 0.03f));
    // The height is read before FinishPour, because that runs on until the next bottle is in place
    // and MilkHeight would then measure the new one.
    RunSeconds(1.05f);  // the milk has risen; the bar is still draining
    EXPECT_NEAR(MilkHeight(), 1.05f + 0.05f, 1e-4f);
    FinishPour();
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 0);
    EXPECT_EQ(fails.count, 1);
    EXPECT_EQ(hits.count, 0);
}

TEST_F(MilkPour, MilkHeightFollowsThePourAndTheBottleSize) {
    struct Case {
        float bottle;  // relative bottle size r
        float pour;    // relative pour f
        float height;  // milk z scale
    };
    const Case cases[] = {
        {1.0f, 0.4f, 1.05f * 0.4f},  // short pour: in proportion
        {0.5f, 0.2f, 1.05f * 0.4f},  //
        {1.0f, 0.85f, 1.05f},        // within 0.2 below the size: full
        {0.5f, 0.5f, 1.05f},         //
        {0.5f, 0.6f, 1.10f},         // past the size: brims over
        {0.5f, 1.7f, 1.10f},         // clamped to the maximum pour
    };
    Build();
    WaitUntilReady();
    const auto pooled = pool->Objects();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pour);
        // Sets the size directly in place of the random draw. A short pour f on size r gives 1.05
        // * f / r, so 0.2 on 0.5 reaches 0.42, just like 0.4 on 1.
        conveyor->bottleSize = c.bottle * conveyor->maxBottleSize;
        FTM_GrowWhenHolding::OnStartDecreaseWithSize.Raise(c.pour);
        EXPECT_NEAR(MilkHeight(), 0, 1e-6f);  // starts from empty
        // The rise takes one second for a full pour and proportionally less for a smaller one; 1.7
        // counts as 1. The rest is margin.
        RunSeconds(std::min(c.pour, 1.0f) * 1.0f + 0.05f);
        EXPECT_NEAR(MilkHeight(), c.height, 1e-4f);
    }
    for (const auto& b : pooled) {  // hidden bottles stay empty
        if (b.get() == Current()) continue;
        EXPECT_FLOAT_EQ(b->GetComponent<FTM_Bottle>()->milk->transform().localScale().z, 0);
    }
}

TEST_F(MilkPour, BarDrainsInTimeProportionalToItsLevel) {
    Build();
    WaitUntilReady();
    StartLevel();
    Hold(FramesFor(0.5f));
    // The two checks stand 0.05 s before and after the expected end, 0.1 s plus half of
    // maxFillBarTime, so a drain that is too fast or too slow shows up.
    RunSeconds(0.1f + fillBar->maxFillBarTime * 0.5f - 0.05f);
    EXPECT_GT(bar->value(), 0);
    EXPECT_FLOAT_EQ(level->currentPlayerPoints(), 0);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_EQ(fails.count, 1);  // 0.5 is below the band 0.8 .. 1
}

TEST_F(MilkPour, PointerFollowsTheBandOnlyOnTheFirstPlacementAfterEnabling) {
    LevelManager::timesLevelCompleted = 3;
    Build();
    WaitUntilReady();  // placed while the bar is still hidden
    RunSeconds(fillBar->RelocateFillCorrectTime);
    const float firstTop = BandTop(band);
    EXPECT_NEAR(pointer->rectTransform()->anchorMax().y, firstTop, 1e-5f);
    EXPECT_FLOAT_EQ(pointer->rectTransform()->anchorMin().x, -1);  // x stays
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
    EXPECT_EQ(fillBar->fillCount, 1);

    StartLevel();  // enabling counts afresh
    EXPECT_EQ(fillBar->fillCount, 0);
    float pointerTops[2], bandTops[2];
    for (int i = 0; i < 2; ++i) {
        // After three runs the relative size is at least 0.4 and the band's bottom at least 0.2,
        // so a pour of 0.1 misses whatever size was drawn.
        Hold(FramesFor(0.1f));
        FinishPour();
        RunSeconds(fillBar->RelocateFillCorrectTime);
        bandTops[i] = BandTop(band);
        pointerTops[i] = pointer->rectTransform()->anchorMax().y;
        EXPECT_NEAR(bandTops[i], conveyor->GetRelativeBottleSize(), 1e-5f);
    }
    EXPECT_EQ(fillBar->fillCount, 2);
    EXPECT_NEAR(pointerTops[0], bandTops[0], 1e-5f);  // the first placement after play
    EXPECT_NEAR(pointerTops[1], bandTops[0], 1e-5f);  // not the second
    // The two bands must differ, or the pointer check before this would pass even if the pointer
    // had followed the second placement.
    EXPECT_GT(std::abs(bandTops[1] - bandTops[0]), 1e-3f);
    EXPECT_FALSE(pointer->gameObject()->activeSelf());
}

TEST_F(MilkPour, BarHidesWhenTheLevelFinishes) {
    Build();
    WaitUntilReady();
    StartLevel();
    // Makes sure the bar was showing, since it starts hidden and the last check could otherwise
    // pass without any reaction to the event.
    ASSERT_TRUE(bar->gameObject()->activeSelf());
    UIManager::OnLevelFinished.Raise();
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}
