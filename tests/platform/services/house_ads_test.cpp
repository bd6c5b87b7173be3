// The local network's full-screen house-ad cards: countdown on unscaled time, the close control,
// and when a rewarded card grants its reward.
#include "platform/services/house_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace {
using namespace platform;

// Keeps notifications as strings in arrival order, so one vector comparison checks which ones
// came, how often and in what order.
struct Notes : Trackable {
    std::vector<std::string> seen;
    void Opening() { seen.push_back("opening"); }
    void Earned(const AdReward& r) { seen.push_back("reward " + r.type); }
    void Closed() { seen.push_back("closed"); }
};

class HouseAds : public testing_support::RuntimeTest {
  protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        network = std::make_shared<LocalAdNetwork>();
        network->interstitialSeconds = 5;
        network->rewardedSeconds = 15;
        network->reward = {"coins", 1};
    }
    // Loads and shows an ad, then stops the game clock as the game does while an ad is up.
    template <class AdT>
    std::unique_ptr<AdT> ShowOne() {
        auto ad = std::make_unique<AdT>("house", network);
        ad->OnAdOpening.Subscribe(&notes, &Notes::Opening);
        ad->OnAdClosed.Subscribe(&notes, &Notes::Closed);
        // For an interstitial this branch is discarded at compile time, so that type needs no
        // OnUserEarnedReward member.
        if constexpr (std::is_same_v<AdT, RewardedAd>)
            ad->OnUserEarnedReward.Subscribe(&notes, &Notes::Earned);
        ad->LoadAd();
        // The flush gets the load result into the main-thread queue and the frame drains it.
        // Without both, the ad would not yet count as loaded.
        network->Flush();
        Frames(1);
        EXPECT_TRUE(ad->IsLoaded());
        ad->Show();
        // Showing uses up the load at once, before any frame has run.
        EXPECT_FALSE(ad->IsLoaded());
        Time::SetTimeScale(0);
        Settle();
        return ad;
    }
    // One frame with every notification raised so far delivered in it.
    void Settle() {
        // Flush has to come first: a notification queued after the frame's drain would wait for
        // the next one.
        network->Flush();
        Frames(1);
    }
    // Empty when there is no card or it has no countdown text.
    std::string Countdown() const {
        SceneObject* card = network->card();
        SceneObject* text = card ? card->FindDescendant("Countdown") : nullptr;
        return text ? text->GetComponent<Text>()->text : "";
    }
    void PressClose() {
        SceneObject* button = rt().Find("AdCloseButton");
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_NE(button, nullptr);
        Vec2 at = button->GetComponent<RectTransform>()->screenRect().center();
        // Down and Up get separate frames so that the input is seen as held and then released. The
        // final Settle delivers what the press raised.
        Input::Down(0, at);
        Frames(1);
        Input::Up(0);
        Frames(1);  // the press
        Settle();
    }

    std::shared_ptr<LocalAdNetwork> network;
    Notes notes;
};

TEST_F(HouseAds, CardsEndWithTheirCountdownOnUnscaledTime) {
    struct Case {
        AdFormat format;
        float seconds;
        std::vector<std::string> atEnd;
    };
    for (const Case& c : {Case{AdFormat::Rewarded, 15, {"opening", "reward coins", "closed"}},
                          Case{AdFormat::Interstitial, 5, {"opening", "closed"}}}) {
        // Must come before ShowOne, which already collects "opening".
        notes.seen.clear();
        std::unique_ptr<Ad> ad;
        if (c.format == AdFormat::Rewarded)
            ad = ShowOne<RewardedAd>();
        else
            ad = ShowOne<InterstitialAd>();
        ASSERT_NE(network->card(), nullptr);
        EXPECT_EQ(network->card()->GetComponent<HouseAdCard>()->rewarded(),
                  c.format == AdFormat::Rewarded);
        EXPECT_EQ(notes.seen, std::vector<std::string>{"opening"});

        const float gameTime = Time::time();
        // Half a second is left, 14.5 of 15 or 4.5 of 5 seconds gone, and the countdown rounds it
        // up to "1".
        RunSeconds(c.seconds - 0.5f);  // the game clock stands still all along
        EXPECT_EQ(Time::time(), gameTime);
        EXPECT_EQ(notes.seen, std::vector<std::string>{"opening"});
        EXPECT_EQ(Countdown(), "1");

        // Carries the card half a second past its end, so small frame-time errors do not matter.
        RunSeconds(1);
        Settle();
        EXPECT_EQ(notes.seen, c.atEnd);
        EXPECT_EQ(network->card(), nullptr);
        EXPECT_EQ(rt().Find("HouseAd", true), nullptr);
        // ShowOne stopped the clock, so it is started again before the next case loads its ad.
        Time::SetTimeScale(1);
    }
}

TEST_F(HouseAds, ClosingARewardedCardEarlyGrantsNothing) {
    auto ad = ShowOne<RewardedAd>();
    RunSeconds(3);
    // 3 of the 15 seconds are gone, which leaves 12.
    EXPECT_EQ(Countdown(), "12");
    PressClose();
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"opening", "closed"}));
    EXPECT_EQ(network->card(), nullptr);

    // Runs well past the full 15 seconds: a countdown still going after the close would add a
    // reward or a second "closed" here.
    RunSeconds(20);
    Settle();
    EXPECT_EQ(notes.seen, (std::vector<std::string>{"opening", "closed"}));
}

TEST_F(HouseAds, CardsSurviveSceneLoadsAndGoWithTheirAd) {
    rt().RegisterScene("A", [] { rt().CreateObject("A"); });
    rt().RegisterScene("B", [] { rt().CreateObject("B"); });
    rt().LoadSceneNow("A");
    auto ad = ShowOne<InterstitialAd>();
    // The card was opened while scene A was current, so it must not be torn down along with that
    // scene.
    rt().LoadSceneNow("B");
    ASSERT_NE(network->card(), nullptr);

    // Destroying the ad takes its card down without a "closed" notification, so the notes still
    // hold just "opening". The pointer keeps owning the object, whose destructor runs later on an
    // ad already destroyed.
    ad->Destroy();
    Settle();
    EXPECT_EQ(network->card(), nullptr);
    EXPECT_EQ(rt().Find("HouseAd", true), nullptr);
    EXPECT_EQ(notes.seen, std::vector<std::string>{"opening"});
}

}  // namespace
