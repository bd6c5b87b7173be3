/*
 * Keeps an interstitial and a rewarded ad loaded ahead of need, shows them when the game's events
 * ask, and requests a replacement when one closes. Finished levels drive the interstitial through
 * a counter, and the level flow's requests drive the rewarded video. An ad's opening event pauses
 * the game and its closing event resumes it. The registered instance and the level counter are
 * static, so they are shared between managers and cleared on a runtime reset.
 */
#include "services/ads/ad_manager.h"

#include <charconv>
#include <cmath>

#include "core/level/ui_manager.h"
#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/number_text.h"
#include "platform/prefs.h"
#include "platform/services/house_ads.h"
#include "platform/static_reset.h"
#include "platform/time.h"
#include "shared/texts/texts.h"

using platform::Log;

namespace {
// A reward amount as the game writes numbers: no decimals when whole.
std::string Amount(double v) {
    // Below 9e15 a double holds whole numbers exactly and the cast to long long cannot overflow:
    // 10.0 becomes "10", while 2.5 goes on to ToChars.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9e15)
        return std::to_string(static_cast<long long>(v));
    char buf[40];
    auto r = platform::ToChars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
}  // namespace

void AdManager::OnCreate() {
    // The first manager registers itself; a later one logs the error and leaves the registration
    // alone, but still makes the subscriptions below.
    if (instance && instance.get() != this)
        Log::Error("AdmobManager Singletone Error");
    else
        instance = this;
    // Heard until first disabled.
    SubscribeUntilDisable(UIManager::OnLevelFinished, &AdManager::ShowInterstitial);
    // The level flow's requests go to the registered manager, as long as it lives.
    SubscribeUntilDestroy(RewardedVideo::OnShowRequested, &AdManager::AnswerRewardedRequest);
}

void AdManager::OnStart() {
    // The network is initialised before the first request, even when disableAds then stops the
    // preloading.
    platform::AdNetwork::Current()->Initialize();
    if (disableAds) return;
    RequestInterstitial();
    RequestRewardedVideo();
}

// Silences sound and stops scaled time together. Resuming sets both to 1 rather than to what they
// were before the ad.
void AdManager::PauseGame(bool paused) {
    platform::AudioListener::volume = paused ? 0.0f : 1.0f;
    platform::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void AdManager::RequestInterstitial() {
    // Each request makes a new ad object and drops the previous one, so the handlers have to be
    // subscribed again.
    interstitial_ = std::make_unique<platform::InterstitialAd>(interstitialUnitID);
    platform::InterstitialAd& ad = *interstitial_;
    ad.OnAdLoaded.Subscribe(this, &AdManager::HandleAdLoaded);
    ad.OnAdFailedToLoad.Subscribe(this, &AdManager::HandleFailedToReceiveAd);
    ad.OnAdOpening.Subscribe(this, &AdManager::HandleAdOpened);
    ad.OnAdClosed.Subscribe(this, &AdManager::HandleAdClosed);
    ad.OnAdLeavingApplication.Subscribe(this, &AdManager::HandleAdLeavingApplication);
    // Loading starts last, so an event raised during the call already finds its handlers.
    ad.LoadAd(platform::AdRequest());
}

void AdManager::RequestRewardedVideo() {
    rewarded_ = std::make_unique<platform::RewardedAd>(videoAdMobId);
    platform::RewardedAd& ad = *rewarded_;
    ad.OnAdLoaded.Subscribe(this, &AdManager::HandleRewardedAdLoaded);
    ad.OnAdFailedToLoad.Subscribe(this, &AdManager::HandleRewardedAdFailedToLoad);
    ad.OnAdOpening.Subscribe(this, &AdManager::HandleRewardedAdOpening);
    ad.OnAdFailedToShow.Subscribe(this, &AdManager::HandleRewardedAdFailedToShow);
    ad.OnUserEarnedReward.Subscribe(this, &AdManager::HandleUserEarnedReward);
    ad.OnAdClosed.Subscribe(this, &AdManager::HandleRewardedAdClosed);
    ad.LoadAd(platform::AdRequest());
}

void AdManager::WordHouseAds() {
    // The game's own cards speak the language the game is in at the moment they show.
    auto local =
        std::dynamic_pointer_cast<platform::LocalAdNetwork>(platform::AdNetwork::Current());
    // With another ad network the cast gives null and there are no cards to word.
    if (!local) return;
    local->title = texts::Tr(texts::TextId::AdTitle);
    local->interstitialMessage = texts::Tr(texts::TextId::AdInterstitial);
    local->rewardedMessage = texts::Tr(texts::TextId::AdRewarded);
}

void AdManager::ShowInterstitial() {
    if (noAds || disableAds) return;
    // Levels finished while ads are off are not counted. With levelsToPlayAD at 3, the first two
    // calls return below and the third tries to show an ad.
    ++levelCount;
    if (levelCount < levelsToPlayAD) return;
    if (interstitial_ && interstitial_->IsLoaded()) {
        WordHouseAds();
        interstitial_->Show();
        Log::Info("Show intersticial");
    } else {
        Log::Info("Intersticial not loaded");
        // A failed load is only logged by its handler, so this is where an interstitial gets
        // another try.
        RequestInterstitial();
    }
    // Reset whether or not an ad was shown, so a missed one waits for another full run of levels.
    levelCount = 0;
}

void AdManager::AnswerRewardedRequest() {
    // A duplicate manager hears the request too; without this check, both would answer it.
    if (instance.get() == this) ShowRewardedVideo();
}

void AdManager::ShowRewardedVideo() {
    if (!rewarded_ || !rewarded_->IsLoaded()) {
        // Nothing is shown for this request: the new ad only serves a later one.
        RequestRewardedVideo();
        return;
    }
    Log::Info("SHOW REWARDED");
    WordHouseAds();
    rewarded_->Show();
}

void AdManager::HandleAdLoaded() {
    Log::Info("HandleAdLoaded event received");
}

void AdManager::HandleFailedToReceiveAd(const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdManager::HandleAdOpened() {
    Log::Info("HandleAdOpened event received");
    PauseGame(true);
}

void AdManager::HandleAdClosed() {
    Log::Info("HandleAdClosed event received");
    PauseGame(false);
    RequestInterstitial();
}

void AdManager::HandleAdLeavingApplication() {
    Log::Info("HandleAdLeavingApplication event received");
}

void AdManager::HandleRewardedAdLoaded() {
    Log::Info("HandleRewardedAdLoaded event received");
}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdManager::HandleRewardedAdOpening() {
    Log::Info("HandleRewardedAdOpening event received");
    PauseGame(true);
}

void AdManager::HandleRewardedAdFailedToShow(const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: " + message);
}

void AdManager::HandleUserEarnedReward(const platform::AdReward& reward) {
    Log::Info("HandleRewardedAdRewarded event received for " + Amount(reward.amount) + reward.type);
    // Raised when the reward is earned, not when the ad closes, so listeners can run while the
    // game is still paused.
    OnRewardedFinishClosed.Raise();
}

void AdManager::HandleRewardedAdClosed() {
    Log::Info("HandleRewardedAdClosed event received");
    RequestRewardedVideo();
    PauseGame(false);
    // Adds 10 on each close, separately from the reward event: 7 becomes 17, and a missing entry
    // counts as 0.
    platform::Prefs::SetInt(kRoundsPref, platform::Prefs::GetInt(kRoundsPref, 0) + 10);
}

// Runtime::Reset: no ad manager, no level counted towards an interstitial.
const platform::StaticReset kResetStatics([] {
    // Statics outlive the objects of a run; clearing them lets the next manager register and start
    // counting from zero.
    AdManager::instance.reset();
    AdManager::levelCount = 0;
});
