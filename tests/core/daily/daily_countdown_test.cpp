/*
 * Checks a daily countdown whose remaining time lives in a static timer, shared by each
 * DailyCountDown component and by the save. A component takes its length in hours, counts down
 * frame by frame and writes the floored time to a text below it. The tests follow that time
 * through its formatting, a scene change, a stopped clock and a save. The timer has to be set
 * before the countdown is built, since a saved time takes precedence over the length.
 */
#include <gtest/gtest.h>

#include "core/daily/daily_timer.h"
#include "farm/farm_test_support.h"
#include "platform/ui/graphic.h"

using namespace platform;

namespace {

class DailyCountDownTest : public farm_test::FarmTest {
  protected:
    // A countdown with its text below it; length in hours.
    static DailyCountDown* AddCountDown(SceneObject* parent, float hours) {
        Runtime& rt = Runtime::Get();
        SceneObject* box = rt.CreateObject("DailyBox", parent);
        DailyCountDown* countDown = box->AddComponent<DailyCountDown>();
        countDown->timerVec3 = Vec3(hours, 0, 0);
        box->AddComponent<Image>();
        // The placeholder lets a test tell a text that was not written from one showing zero.
        rt.CreateObject("Time", box)->AddComponent<Text>()->text = "unset";
        return countDown;
    }
    static DailyCountDown* BuildCountDown(float hours) {
        BuildScope scope;
        return AddCountDown(Runtime::Get().CreateObject("Farm"), hours);
    }
    static std::string Shown(DailyCountDown* c) { return c->timerText->text; }
    // Hours and minutes carry fractions that the smaller parts repeat, so they are floored before
    // adding. For 3725.5 s the parts are about 1.035, 2.092 and 5.5, giving 3600 + 120 + 5.5.
    static float Seconds(const HourMinSec& t) {
        return std::floor(t.hour) * 3600 + std::floor(t.mins) * 60 + t.secs;
    }
};

}  // namespace

TEST(HourMinSecDisplay, WritesTheFlooredPartsAsAClock) {
    struct Case {
        HourMinSec time;
        const char* shown;
    };
    // Parts are cut, not rounded: 5.6 s shows as 05. Hours are padded to two digits but may take
    // more, as 123 does.
    const Case cases[] = {{{23, 5, 7}, "23:05:07"},
                          {{1, 2, 5.6f}, "01:02:05"},
                          {{0, 0, 0}, "00:00:00"},
                          {{0, 0, 3}, "00:00:03"},
                          {{123, 0, 0}, "123:00:00"},
                          {DailyCountDown::FromSecsToHourMinSecs(3725.6f), "01:02:05"},
                          {DailyCountDown::FromSecsToHourMinSecs(86398.98f), "23:59:58"}};
    for (const Case& c : cases) EXPECT_EQ(Display(c.time), c.shown);
    const HourMinSec split = DailyCountDown::FromSecsToHourMinSecs(3725.5f);
    EXPECT_NEAR(split.hour, 3725.5f / 3600, 1e-6f);  // unrounded parts
    EXPECT_NEAR(split.mins, 2.091667f, 1e-4f);
    EXPECT_NEAR(split.secs, 5.5f, 1e-4f);
}

// The countdown starts from 23:59:59, which is 86399 s. One frame of 1/60 s leaves about 86398.98,
// and flooring that already gives 58.
TEST_F(DailyCountDownTest, ANewGamesFirstFrameAlreadyShowsOneSecondLess) {
    DailyCountDown* countDown = BuildCountDown(24);
    Frames(1);
    EXPECT_TRUE(countDown->countDownStarted);
    EXPECT_EQ(Shown(countDown), "23:59:58");
}

TEST_F(DailyCountDownTest, ALengthOfZeroNeverRunsTheCountdown) {
    DailyCountDown* countDown = BuildCountDown(0);
    RunSeconds(2);
    EXPECT_FALSE(countDown->countDownStarted);
    EXPECT_EQ(Shown(countDown), "unset");
    EXPECT_EQ(Display(DailyCountDown::timer), "23:59:59");
}

// The ten saved seconds win over the 24 hours. After 4.5 s the remaining 5.5 shows as 05; after
// 10.1 s the time is held at zero instead of going negative.
TEST_F(DailyCountDownTest, TenSavedSecondsRunOutOnTheFarmEndingOnZero) {
    DailyCountDown::SetTimer(HourMinSec(0, 0, 10));
    DailyCountDown* countDown = BuildCountDown(24);
    RunSeconds(4.5f);
    EXPECT_EQ(Shown(countDown), "00:00:05");
    RunSeconds(5.6f);
    EXPECT_EQ(Shown(countDown), "00:00:00");
    EXPECT_EQ(countDown->currentTime, 0);
    EXPECT_EQ(Seconds(DailyCountDown::timer), 0);
    EXPECT_EQ(rt().routineCount(), 0);  // the routine has ended
}

TEST_F(DailyCountDownTest, RunsOnlyOnTheFarmAndWhileTheClockRuns) {
    rt().RegisterScene("SCE_Home", [] { AddCountDown(Runtime::Get().CreateObject("Farm"), 24); });
    rt().RegisterScene("SCE_Level1", [] { Runtime::Get().CreateObject("Level"); });
    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));
    const float full = Seconds(DailyCountDown::timer);
    RunSeconds(1);
    const float afterOne = Seconds(DailyCountDown::timer);
    // Single-precision seconds near a day lose a little of every 1/60 s step.
    EXPECT_NEAR(full - afterOne, 1, 0.1f);

    Time::SetTimeScale(0);  // an ad is showing
    RunSeconds(2);
    // Exact equality is right here: a stopped clock must take nothing at all off the timer.
    EXPECT_EQ(Seconds(DailyCountDown::timer), afterOne);
    Time::SetTimeScale(1);

    ASSERT_TRUE(rt().LoadSceneNow("SCE_Level1"));
    RunSeconds(3);
    EXPECT_EQ(Seconds(DailyCountDown::timer), afterOne);

    ASSERT_TRUE(rt().LoadSceneNow("SCE_Home"));  // a new countdown starts from the shared time
    RunSeconds(1);
    EXPECT_NEAR(afterOne - Seconds(DailyCountDown::timer), 1, 0.1f);
}

TEST_F(DailyCountDownTest, AHiddenTextKeepsItsTextWhileTheTimeRuns) {
    DailyCountDown* countDown = BuildCountDown(24);
    Frames(1);
    countDown->timerText->gameObject()->SetActive(false);
    const std::string shown = Shown(countDown);
    RunSeconds(2);
    EXPECT_EQ(Shown(countDown), shown);
    EXPECT_NE(Display(DailyCountDown::timer), shown);
    // Two seconds off 86399 leave about 86397, so the shared time has moved although the hidden
    // text has not.
    EXPECT_LT(Seconds(DailyCountDown::timer), 86397.5f);
}

TEST_F(DailyCountDownTest, TheSaveHoldsTheTimeFloored) {
    UseFreshDataFolder();
    GameProgress::LoadBuildingsAndVehiclesData(std::make_shared<HomeBuildingList>(),
                                               std::make_shared<HomeVehicleList>());
    // After 0.4 s the 6 seconds have become 5.6, so a save that rounded would store 6 instead of
    // 5.
    DailyCountDown::SetTimer(HourMinSec(1, 2, 6));
    BuildCountDown(24);
    RunSeconds(0.4f);  // 1 h 2 min 5.6 s left
    EXPECT_EQ(Display(DailyCountDown::timer), "01:02:05");
    GameProgress::SaveData();
    ASSERT_TRUE(PersistentData::InitialData);
    EXPECT_EQ(PersistentData::InitialData->hours, 1);
    EXPECT_EQ(PersistentData::InitialData->mins, 2);
    EXPECT_EQ(PersistentData::InitialData->secs, 5);
}

TEST_F(DailyCountDownTest, ShowAndHideSetTheOpacityOfItsImagesAndTexts) {
    DailyCountDown* countDown = BuildCountDown(0);
    Frames(1);
    Image* image = countDown->GetComponent<Image>();
    image->color = Vec4(0.2f, 0.4f, 0.6f, 0.5f);
    countDown->Hide();
    EXPECT_EQ(image->color, Vec4(0.2f, 0.4f, 0.6f, 0));
    EXPECT_EQ(countDown->timerText->color.w, 0);
    countDown->Show();
    // Show sets full opacity rather than bringing back the 0.5 from before Hide; the color
    // channels are untouched.
    EXPECT_EQ(image->color, Vec4(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(countDown->timerText->color.w, 1);
}

// A small loss per frame adds up over 3600 frames: losing 0.05 s each second would leave the text
// at 23:59:02.
TEST_F(DailyCountDownTest, AFullDayCountsRealSeconds) {
    DailyCountDown* countDown = BuildCountDown(24);
    RunSeconds(60);  // one minute of frames from 23:59:59
    EXPECT_EQ(Shown(countDown), "23:58:59");
}
