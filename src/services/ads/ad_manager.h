// The game's side of full-screen ads, one per scene that uses them: loads an interstitial and a
// rewarded video from the ad network service, shows the interstitial after every third finished
// level and the rewarded video when the win panel asks, stops the game clock and the sound while
// an ad is up, and announces an earned reward through OnRewardedFinishClosed.
#pragma once
#include <memory>
#include <string>

#include "core/level/rewarded_video.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/services/ads.h"

class AdManager : public platform::Component {
  public:
    // The first ad manager created and still alive.
    static inline platform::Handle<AdManager> instance;
    // Finished levels since the last interstitial attempt, across scenes.
    static inline int levelCount = 0;
    static constexpr int levelsToPlayAD = 3;
    // The player has earned the reward of a rewarded video (the level flow's event).
    static inline platform::Event<>& OnRewardedFinishClosed = RewardedVideo::OnFinishClosed;
    // Raised by 10 each time a rewarded video is closed.
    static constexpr const char* kRoundsPref = "rounds";

    // Tunables.
    bool disableAds = false;  // nothing is loaded and no interstitial is shown
    bool noAds = false;       // no interstitial is shown
    // Ad unit identifiers of this build.
    std::string videoAdMobId = "farmstead-rewarded";
    std::string bannerUniteID = "farmstead-banner";  // no banner is ever requested
    std::string interstitialUnitID = "farmstead-interstitial";

    // The current ad objects, or null; each request replaces its object.
    platform::InterstitialAd* interstitial() const { return interstitial_.get(); }
    platform::RewardedAd* rewarded() const { return rewarded_.get(); }

    void RequestInterstitial();
    void RequestRewardedVideo();
    // On every finished level: every third one shows the interstitial when it has loaded.
    void ShowInterstitial();
    // Shows the rewarded video when it has loaded; otherwise starts a new load and nothing else.
    void ShowRewardedVideo();

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    // The house-ad card's texts in the current language, just before a card may show.
    void WordHouseAds();
    // A request of the level flow (RewardedVideo::OnShowRequested): the registered manager shows.
    void AnswerRewardedRequest();
    void HandleAdLoaded();
    void HandleFailedToReceiveAd(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeavingApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const platform::AdReward& reward);
    void HandleRewardedAdClosed();
    static void PauseGame(bool paused);

    std::unique_ptr<platform::InterstitialAd> interstitial_;
    std::unique_ptr<platform::RewardedAd> rewarded_;
};
