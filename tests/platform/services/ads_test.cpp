// Ad objects and the way their notifications reach the game: raised on the network's service
// thread, handed over through the main-thread queue, run on the game thread at the next drain.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "platform/services/fake_ads.h"
#include "platform/services/house_ads.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/service_thread.h"
#include "support/runtime_fixture.h"

namespace {
using namespace platform;

// Subscribes to every notification of an ad and notes each one with the thread it ran on.
struct Recorder : Trackable {
    std::vector<std::string> seen;
    std::vector<std::thread::id> threads;

    void Note(std::string what) {
        seen.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    }
    void Loaded() { Note("loaded"); }
    void FailedToLoad(const std::string& m) { Note("failed to load: " + m); }
    void Opening() { Note("opening"); }
    void FailedToShow(const std::string& m) { Note("failed to show: " + m); }
    void Earned(const AdReward& r) { Note("reward " + r.type + " " + std::to_string(r.amount)); }
    void Closed() { Note("closed"); }
    void Leaving() { Note("leaving"); }

    void Listen(InterstitialAd& ad) {
        ad.OnAdLoaded.Subscribe(this, &Recorder::Loaded);
        ad.OnAdFailedToLoad.Subscribe(this, &Recorder::FailedToLoad);
        ad.OnAdOpening.Subscribe(this, &Recorder::Opening);
        ad.OnAdClosed.Subscribe(this, &Recorder::Closed);
        ad.OnAdLeavingApplication.Subscribe(this, &Recorder::Leaving);
    }
    void Listen(RewardedAd& ad) {
        ad.OnAdLoaded.Subscribe(this, &Recorder::Loaded);
        ad.OnAdFailedToLoad.Subscribe(this, &Recorder::FailedToLoad);
        ad.OnAdOpening.Subscribe(this, &Recorder::Opening);
        ad.OnAdFailedToShow.Subscribe(this, &Recorder::FailedToShow);
        ad.OnUserEarnedReward.Subscribe(this, &Recorder::Earned);
        ad.OnAdClosed.Subscribe(this, &Recorder::Closed);
    }
};

class Ads : public testing_support::RuntimeTest {};

TEST_F(Ads, NotificationsArriveOnTheGameThreadInOrder) {
    auto network = std::make_shared<FakeAdNetwork>();
    RewardedAd ad("rewarded-unit", network);
    Recorder rec;
    rec.Listen(ad);

    ad.LoadAd();
    ASSERT_EQ(network->loads().size(), 1u);
    EXPECT_EQ(network->loads()[0].adUnitId, "rewarded-unit");
    EXPECT_EQ(network->loads()[0].format, AdFormat::Rewarded);
    EXPECT_TRUE(network->loads()[0].request.keywords.empty());

    network->Loaded(ad.id());
    network->Opening(ad.id());
    network->EarnedReward(ad.id(), {"coins", 2.5});
    network->Closed(ad.id());
    network->Flush();  // all four are now waiting in the game thread's queue

    EXPECT_NE(network->serviceThreadId(), std::this_thread::get_id());
    EXPECT_EQ(MainThreadQueue::pending(), 4);
    EXPECT_TRUE(rec.seen.empty());
    EXPECT_FALSE(ad.IsLoaded());

    Frames(1);
    EXPECT_EQ(rec.seen,
              (std::vector<std::string>{"loaded", "opening", "reward coins 2.500000", "closed"}));
    for (std::thread::id t : rec.threads) EXPECT_EQ(t, std::this_thread::get_id());
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_EQ(MainThreadQueue::pending(), 0);
}

TEST_F(Ads, NotificationsForADestroyedAdAreDropped) {
    auto network = std::make_shared<FakeAdNetwork>();
    network->SetLoadOutcome(FakeAdNetwork::Outcome::Succeed);
    auto gone = std::make_unique<InterstitialAd>("unit", network);
    InterstitialAd kept("unit", network);
    Recorder goneRec, keptRec;
    goneRec.Listen(*gone);
    keptRec.Listen(kept);

    gone->LoadAd();
    kept.LoadAd();
    network->Flush();
    uint64_t goneId = gone->id();
    gone.reset();
    network->Closed(goneId);  // raised after the destruction: dropped as well
    network->Deliver();

    EXPECT_TRUE(goneRec.seen.empty());
    EXPECT_EQ(keptRec.seen, std::vector<std::string>{"loaded"});
    EXPECT_EQ(network->destroyed(), std::vector<uint64_t>{goneId});
}

// The game's closed handler asks for a fresh interstitial, which replaces (destroys) the ad
// whose event is being raised.
struct Replacer : Trackable {
    std::shared_ptr<AdNetwork> network;
    std::unique_ptr<InterstitialAd> ad;
    int closedCount = 0;
    void Request() {
        ad = std::make_unique<InterstitialAd>("unit", network);
        ad->OnAdClosed.Subscribe(this, &Replacer::Closed);
        ad->OnAdClosed.Subscribe(this, &Replacer::Closed);  // a later subscriber after the reset
        ad->LoadAd();
    }
    void Closed() {
        ++closedCount;
        Request();
    }
};

TEST_F(Ads, AClosedHandlerMayReplaceItsOwnAd) {
    auto network = std::make_shared<FakeAdNetwork>();
    Replacer r;
    r.network = network;
    r.Request();
    uint64_t first = r.ad->id();
    network->Closed(first);
    network->Deliver();

    // Both subscribers of the raise ran; the second one replaced the first replacement.
    EXPECT_EQ(r.closedCount, 2);
    EXPECT_EQ(network->loads().size(), 3u);
    EXPECT_NE(r.ad->id(), first);
}

TEST_F(Ads, FailedLoadingNotifiesWithAMessage) {
    auto local = std::make_shared<LocalAdNetwork>();
    local->SetOffline(true);
    auto fake = std::make_shared<FakeAdNetwork>();
    fake->SetLoadOutcome(FakeAdNetwork::Outcome::Fail, "No fill");
    struct Case {
        std::shared_ptr<AdNetwork> network;
        std::string message;
    };
    for (const Case& c : {Case{local, LocalAdNetwork::kOfflineMessage}, Case{fake, "No fill"}}) {
        InterstitialAd interstitial("interstitial-unit", c.network);
        RewardedAd rewarded("rewarded-unit", c.network);
        Recorder ri, rr;
        ri.Listen(interstitial);
        rr.Listen(rewarded);
        interstitial.LoadAd();
        rewarded.LoadAd();
        c.network->Flush();
        Frames(1);
        EXPECT_EQ(ri.seen, std::vector<std::string>{"failed to load: " + c.message});
        EXPECT_EQ(rr.seen, std::vector<std::string>{"failed to load: " + c.message});
        EXPECT_FALSE(interstitial.IsLoaded());
        EXPECT_FALSE(rewarded.IsLoaded());

        // Showing what did not load: a rewarded ad says so, an interstitial stays quiet.
        LogCapture log;
        rewarded.Show();
        interstitial.Show();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "shown before it loaded"));
        c.network->Flush();
        Frames(1);
        EXPECT_EQ(rr.seen.back(), std::string("failed to show: ") + Ad::kNotLoadedMessage);
        EXPECT_EQ(ri.seen.size(), 1u);
    }
}

}  // namespace

// In lockstep a drain waits for every service thread, so work a slow service thread hands over
// arrives at the next frame's drain, never later, however long the thread takes.
TEST(ServiceLockstep, DrainWaitsForEveryServiceThread) {
    MainThreadQueue::Install();
    MainThreadQueue::SetLockstep(true);
    ServiceThread slow;
    int delivered = 0;
    slow.Run([&delivered] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        MainThreadQueue::Post([&delivered] { ++delivered; });
    });
    Runtime::Get().Frame(testing_support::kFrame);
    EXPECT_EQ(delivered, 1);
    MainThreadQueue::SetLockstep(false);
}
