// The game's ad manager on a scripted ad network: interstitials every third finished level, the
// rewarded video, the game clock and sound while an ad is up, the "rounds" preference.
#include "services/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/level/level_test_support.h"
#include "core/level/rewarded_video.h"
#include "core/level/ui_manager.h"
#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/services/fake_ads.h"
#include "platform/time.h"
#include "support/runtime_fixture.h"

using namespace platform;

namespace {
struct RewardCounter : Trackable {
    // Goes up when the reward is earned, before the video closes, despite the name of the event it
    // is subscribed to.
    int rewards = 0;
    void Reward() { ++rewards; }
};

class AdManagerTest : public testing_support::RuntimeTest {
  protected:
    // The network has to be in place before the manager's first frame, which initializes it and
    // asks for ads. The fresh data folder makes "rounds" start at 0.
    void SetUp() override {
        RuntimeTest::SetUp();
        dir_ = level_test::UseFreshDataFolder();
        network_ = std::make_shared<FakeAdNetwork>();
        AdNetwork::Use(network_);
        AdManager::OnRewardedFinishClosed.Subscribe(&counter_, &RewardCounter::Reward);
    }
    // The runtime goes first, so the managers are destroyed while their network is still
    // installed; the folder is deleted last.
    void TearDown() override {
        RuntimeTest::TearDown();
        AdNetwork::Use(nullptr);
        std::filesystem::remove_all(dir_);
    }
    // The flag is set inside the build scope and before the first frame, so the manager never runs
    // a frame with the wrong setting.
    AdManager* Make(const char* name = "AdManager", bool noAds = false) {
        BuildScope scope;
        auto* ads = rt().CreateObject(name)->AddComponent<AdManager>();
        ads->noAds = noAds;
        return ads;
    }
    // Runs the first frame (initialize and the first loads) and delivers what the network said.
    void Start() {
        Frames(1);
        network_->Deliver();
    }
    static void FinishLevels(int n) {
        for (int i = 0; i < n; ++i) UIManager::OnLevelFinished.Raise();
    }
    int Shows(AdFormat format) const {
        int n = 0;
        for (const auto& s : network_->shows()) n += s.format == format;
        return n;
    }
    // Counts everything since the network was made, including the load of the first frame. An
    // expected 2 therefore means one further load.
    int Loads(AdFormat format) const {
        int n = 0;
        for (const auto& l : network_->loads()) n += l.format == format;
        return n;
    }

    std::shared_ptr<FakeAdNetwork> network_;
    RewardCounter counter_;
    std::filesystem::path dir_;
};
}  // namespace

TEST_F(AdManagerTest, FirstFrameInitializesAndLoadsBothAdsUnlessDisabled) {
    AdManager* ads = Make();
    Start();
    EXPECT_EQ(network_->initializeCount(), 1);
    ASSERT_EQ(network_->loads().size(), 2u);
    // The order is fixed: the interstitial is requested first, the rewarded video second.
    EXPECT_EQ(network_->loads()[0].adUnitId, ads->interstitialUnitID);
    EXPECT_EQ(network_->loads()[1].adUnitId, ads->videoAdMobId);
    EXPECT_TRUE(network_->loads()[0].request.keywords.empty());

    // The first manager is removed before the network is swapped, so everything the second network
    // records comes from the second manager.
    Runtime::Reset();
    auto second = std::make_shared<FakeAdNetwork>();
    AdNetwork::Use(second);
    {
        BuildScope scope;
        rt().CreateObject("AdManager")->AddComponent<AdManager>()->disableAds = true;
    }
    Frames(1);
    // disableAds stops the loads but not the initialization of the network.
    EXPECT_EQ(second->initializeCount(), 1);
    EXPECT_TRUE(second->loads().empty());
    FinishLevels(3);
    EXPECT_EQ(AdManager::levelCount, 0);
}

TEST_F(AdManagerTest, InterstitialAttemptOnEveryThirdFinishedLevel) {
    network_->SetLoadOutcome(FakeAdNetwork::Outcome::Succeed);
    network_->SetShowOutcome(FakeAdNetwork::Outcome::Succeed);
    Make();
    Start();
    LogCapture log;
    // The count runs 1, 2 and goes back to 0 with the attempt on the third level, so shows happen
    // at levels 3 and 6.
    const int expectedShows[] = {0, 0, 1, 1, 1, 2};
    for (int level = 0; level < 6; ++level) {
        FinishLevels(1);
        // Delivers the close of the shown ad and the outcome of the load that follows it. Without
        // this, level 6 would find no interstitial ready.
        network_->Deliver();
        EXPECT_EQ(Shows(AdFormat::Interstitial), expectedShows[level]) << "level " << level + 1;
    }
    EXPECT_EQ(log.Count("Show intersticial"), 2);
    EXPECT_EQ(AdManager::levelCount, 0);
    // Each close asked for a fresh interstitial.
    EXPECT_EQ(Loads(AdFormat::Interstitial), 3);
}

TEST_F(AdManagerTest, NoAdsLeavesTheCountAlone) {
    Make("AdManager", true);
    Start();
    // Four levels and not three: a manager that counted would be back at 0 after the third and at
    // 1 after the fourth, so only here does 0 prove that nothing was counted.
    FinishLevels(4);
    EXPECT_EQ(AdManager::levelCount, 0);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 0);
}

TEST_F(AdManagerTest, ThirdLevelWithoutALoadedInterstitialStartsANewLoad) {
    Make();
    Start();
    LogCapture log;
    FinishLevels(3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Intersticial not loaded"));
    EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
    // A failed attempt uses up the round as well: the count starts again from 0, and the next
    // attempt comes three levels later, not on the next level.
    EXPECT_EQ(AdManager::levelCount, 0);
    EXPECT_EQ(Shows(AdFormat::Interstitial), 0);
}

TEST_F(AdManagerTest, RewardedPressBeforeTheVideoLoadedOnlyStartsANewLoad) {
    AdManager* ads = Make();
    Start();
    LogCapture log;
    ads->ShowRewardedVideo();
    network_->Deliver();
    // One load from the first frame and one from this press.
    EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
    EXPECT_EQ(Shows(AdFormat::Rewarded), 0);
    EXPECT_FALSE(log.Contains("SHOW REWARDED"));
    EXPECT_EQ(counter_.rewards, 0);
}

TEST_F(AdManagerTest, AWatchedVideoPaysOnTheRewardAndResumesTheGameOnClose) {
    AdManager* ads = Make();
    Start();
    Prefs::SetInt("rounds", 5);
    // Loaded only queues the notification; the manager learns of it in Deliver, which therefore
    // has to come before the press.
    network_->Loaded(network_->lastAd(AdFormat::Rewarded));
    network_->Deliver();
    LogCapture log;
    ads->ShowRewardedVideo();
    EXPECT_TRUE(log.Contains("SHOW REWARDED"));
    // Kept now because closing the video starts a new load, after which lastAd names the new ad.
    uint64_t shown = network_->lastAd(AdFormat::Rewarded);

    // The clock and the sound stop when the ad reports that it is opening.
    network_->Opening(shown);
    network_->Deliver();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume, 0.0f);
    Frames(30);  // the game clock stands still
    EXPECT_EQ(Time::deltaTime(), 0.0f);

    network_->EarnedReward(shown, AdReward{"Coins", 10});
    network_->Deliver();
    EXPECT_EQ(counter_.rewards, 1);
    EXPECT_TRUE(log.Contains("HandleRewardedAdRewarded event received for 10Coins"));
    // The reward event reaches its listeners at once, but the 10 is not saved yet. It is added on
    // close: 5 + 10 = 15.
    EXPECT_EQ(Prefs::GetInt("rounds"), 5);

    network_->Closed(shown);
    network_->Deliver();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume, 1.0f);
    EXPECT_EQ(Prefs::GetInt("rounds"), 15);
    EXPECT_EQ(Loads(AdFormat::Rewarded), 2);
    EXPECT_NE(network_->lastAd(AdFormat::Rewarded), shown);
}

TEST_F(AdManagerTest, InterstitialStopsTheGameUntilItCloses) {
    Make();
    Start();
    network_->Loaded(network_->lastAd(AdFormat::Interstitial));
    network_->Deliver();
    FinishLevels(3);
    // Still the ad that was shown, since its replacement is only requested on close.
    uint64_t shown = network_->lastAd(AdFormat::Interstitial);
    network_->Opening(shown);
    network_->Deliver();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(AudioListener::volume, 0.0f);
    network_->Closed(shown);
    network_->Deliver();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(AudioListener::volume, 1.0f);
    EXPECT_EQ(Loads(AdFormat::Interstitial), 2);
    // The interstitial shares the pause and resume of the video but pays nothing.
    EXPECT_EQ(Prefs::GetInt("rounds"), 0);
}

TEST_F(AdManagerTest, EveryNotificationLogsItsLine) {
    AdManager* ads = Make();
    Start();
    uint64_t inter = network_->lastAd(AdFormat::Interstitial);
    uint64_t video = network_->lastAd(AdFormat::Rewarded);
    // Started after the first frame, so the captured lines are only those of the six notifications
    // below.
    LogCapture log;
    network_->FailedToLoad(inter, "No fill");
    network_->Loaded(inter);
    network_->LeavingApplication(inter);
    network_->FailedToLoad(video, "Timeout");
    network_->Loaded(video);
    network_->FailedToShow(video, "Busy");
    // All six are delivered in one go and must be handled in the order they were queued, as the
    // lines are compared by position.
    network_->Deliver();
    const char* expected[] = {
        "HandleFailedToReceiveAd event received with message: No fill",
        "HandleAdLoaded event received",
        "HandleAdLeavingApplication event received",
        "HandleRewardedAdFailedToLoad event received with message: Timeout",
        "HandleRewardedAdLoaded event received",
        "HandleRewardedAdFailedToShow event received with message: Busy",
    };
    // Has to be an ASSERT: the loop reads the captured lines by index and would run past the end
    // if there were fewer.
    ASSERT_EQ(log.Lines().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(log.Lines()[i].level, LogLevel::Info);
        EXPECT_EQ(log.Lines()[i].text, expected[i]);
    }
    // None of these six touches the game clock, not even the failure to show.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    (void)ads;
}

TEST_F(AdManagerTest, ASecondManagerLogsAndStillCountsLevels) {
    AdManager* first = Make("First");
    LogCapture log;
    Make("Second");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AdmobManager Singletone Error"));
    EXPECT_EQ(AdManager::instance.get(), first);
    Start();
    FinishLevels(1);
    // Both managers listen and share one static count, so a single finished level adds 2. Being
    // refused as the instance does not stop the second from counting.
    EXPECT_EQ(AdManager::levelCount, 2);
}

TEST_F(AdManagerTest, AnUnloadedSceneNoLongerCountsLevels) {
    Make();
    Start();
    rt().DestroyImmediate(rt().Find("AdManager"));
    FinishLevels(1);
    // A manager still listening would have made this 1. The static instance has to be empty as
    // well, so nobody reaches a destroyed manager through it.
    EXPECT_EQ(AdManager::levelCount, 0);
    EXPECT_FALSE(AdManager::instance);
}

// The win panel asks through the level flow's RewardedVideo event: the registered manager alone
// answers, and once it is gone nobody does.
TEST_F(AdManagerTest, TheLevelFlowsRewardedRequestReachesTheRegisteredManagerOnly) {
    Make("First");
    Make("Second");
    Start();
    ASSERT_EQ(Loads(AdFormat::Rewarded), 2);  // each manager's first load
    RewardedVideo::OnShowRequested.Raise();   // not loaded yet: the first starts a new load
    // If both managers answered, this would be 4.
    EXPECT_EQ(Loads(AdFormat::Rewarded), 3);
    // The second manager does not take the first one's place, so the next request loads nothing.
    rt().DestroyImmediate(rt().Find("First"));
    RewardedVideo::OnShowRequested.Raise();
    EXPECT_EQ(Loads(AdFormat::Rewarded), 3);
}
