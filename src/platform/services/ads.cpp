/*
 * Links ad objects on the game thread to a network that answers later from its own service thread.
 * A load or show goes from the ad straight into the network's hook; the answer comes back through
 * Notify, the service thread and MainThreadQueue to Ad::Deliver, which finds the ad by id and
 * raises its event. Only ids and copied notices travel, so an ad can go away while an answer is
 * under way, and the notice is then dropped.
 */
#include "platform/services/ads.h"

#include <unordered_map>

#include "platform/log.h"
#include "platform/services/house_ads.h"
#include "platform/services/main_thread_queue.h"

namespace platform {
namespace {
// Live ad objects by id. Game thread only.
std::unordered_map<uint64_t, Ad*>& Registry() {
    // Never deleted, so an ad destroyed during static destruction at exit can still erase its
    // entry.
    static auto* live = new std::unordered_map<uint64_t, Ad*>;
    return *live;
}
// Starts at 1, which leaves 0 free for FakeAdNetwork::lastAd to mean no ad.
uint64_t nextAdId = 1;

std::shared_ptr<AdNetwork>& CurrentSlot() {
    static std::shared_ptr<AdNetwork> current;
    return current;
}
}  // namespace

// ---- Ad --------------------------------------------------------------------------------------

Ad::Ad(AdFormat format, std::string adUnitId, std::shared_ptr<AdNetwork> network)
    : format_(format),
      adUnitId_(std::move(adUnitId)),
      network_(network ? std::move(network) : AdNetwork::Current()),
      id_(nextAdId++) {
    // An ad can be made before AdNetwork::Initialize has run, so the queue is installed here as
    // well.
    MainThreadQueue::Install();
    Registry()[id_] = this;
}

Ad::~Ad() {
    Destroy();
}

void Ad::LoadAd(const AdRequest& request) {
    if (destroyed_) {
        Log::Warning("Ads: LoadAd on a destroyed ad (" + adUnitId_ + ")");
        return;
    }
    loaded_ = false;
    network_->OnLoad(*this, request);
}

void Ad::Show() {
    if (destroyed_) {
        Log::Warning("Ads: Show on a destroyed ad (" + adUnitId_ + ")");
        return;
    }
    if (!loaded_) {
        if (format_ == AdFormat::Rewarded) {
            // Answered through the network like any other notice, so subscribers run at a later
            // drain and not inside Show.
            AdNotice notice;
            notice.kind = AdNotice::Kind::FailedToShow;
            notice.message = kNotLoadedMessage;
            network_->Notify(id_, std::move(notice));
        } else {
            Log::Warning("Ads: interstitial " + adUnitId_ + " shown before it loaded");
        }
        return;
    }
    // Cleared before OnShow, so a second Show, even one made from inside it, finds nothing loaded.
    loaded_ = false;
    network_->OnShow(*this);
}

void Ad::Destroy() {
    if (destroyed_) return;
    // The flag and the registry change before the network is told, so a nested Destroy returns at
    // once and no notice can reach the ad any more.
    destroyed_ = true;
    loaded_ = false;
    Registry().erase(id_);
    network_->OnDestroy(*this);
}

void Ad::Deliver(uint64_t id, const AdNotice& notice) {
    auto it = Registry().find(id);
    if (it == Registry().end()) return;
    Ad* ad = it->second;
    // Set before the event is raised, so a subscriber to the loaded event can call Show directly.
    if (notice.kind == AdNotice::Kind::Loaded) ad->loaded_ = true;
    if (notice.kind == AdNotice::Kind::FailedToLoad) ad->loaded_ = false;
    ad->Raise(notice);  // may destroy `ad`
}

// ---- InterstitialAd --------------------------------------------------------------------------

InterstitialAd::InterstitialAd(std::string adUnitId)
    : InterstitialAd(std::move(adUnitId), nullptr) {}
InterstitialAd::InterstitialAd(std::string adUnitId, std::shared_ptr<AdNetwork> network)
    : Ad(AdFormat::Interstitial, std::move(adUnitId), std::move(network)) {}
InterstitialAd::~InterstitialAd() {
    // Runs while the object is still whole; when ~Ad calls Destroy again, the derived part is gone
    // and the call returns at once.
    Destroy();
}

void InterstitialAd::Raise(const AdNotice& notice) {
    std::shared_ptr<Events> keep = events_;  // outlives `this` if a subscriber destroys it
    // Past this point only `keep` and `notice` are used, since a subscriber may have deleted the
    // ad.
    switch (notice.kind) {
        case AdNotice::Kind::Loaded:
            keep->loaded.Raise();
            break;
        case AdNotice::Kind::FailedToLoad:
            keep->failedToLoad.Raise(notice.message);
            break;
        case AdNotice::Kind::Opening:
            keep->opening.Raise();
            break;
        case AdNotice::Kind::Closed:
            keep->closed.Raise();
            break;
        case AdNotice::Kind::LeavingApplication:
            keep->leavingApplication.Raise();
            break;
        case AdNotice::Kind::FailedToShow:
        case AdNotice::Kind::EarnedReward:
            break;  // not an interstitial's
    }
}

// ---- RewardedAd ------------------------------------------------------------------------------

RewardedAd::RewardedAd(std::string adUnitId) : RewardedAd(std::move(adUnitId), nullptr) {}
RewardedAd::RewardedAd(std::string adUnitId, std::shared_ptr<AdNetwork> network)
    : Ad(AdFormat::Rewarded, std::move(adUnitId), std::move(network)) {}
RewardedAd::~RewardedAd() {
    Destroy();
}

void RewardedAd::Raise(const AdNotice& notice) {
    std::shared_ptr<Events> keep = events_;  // outlives `this` if a subscriber destroys it
    switch (notice.kind) {
        case AdNotice::Kind::Loaded:
            keep->loaded.Raise();
            break;
        case AdNotice::Kind::FailedToLoad:
            keep->failedToLoad.Raise(notice.message);
            break;
        case AdNotice::Kind::Opening:
            keep->opening.Raise();
            break;
        case AdNotice::Kind::FailedToShow:
            keep->failedToShow.Raise(notice.message);
            break;
        case AdNotice::Kind::EarnedReward:
            keep->earnedReward.Raise(notice.reward);
            break;
        case AdNotice::Kind::Closed:
            keep->closed.Raise();
            break;
        case AdNotice::Kind::LeavingApplication:
            break;  // not a rewarded ad's
    }
}

// ---- AdNetwork -------------------------------------------------------------------------------

AdNetwork::~AdNetwork() = default;

std::shared_ptr<AdNetwork> AdNetwork::Current() {
    std::shared_ptr<AdNetwork>& slot = CurrentSlot();
    if (!slot) slot = std::make_shared<LocalAdNetwork>();
    return slot;
}

void AdNetwork::Use(std::shared_ptr<AdNetwork> network) {
    CurrentSlot() = std::move(network);
}

void AdNetwork::Initialize(std::function<void()> done) {
    MainThreadQueue::Install();
    OnInitialize();
    // `done` takes the same two hops as a notice, so it lands behind those that OnInitialize
    // raised.
    thread_.Run([done = std::move(done)] {
        if (done) MainThreadQueue::Post(done);
    });
}

void AdNetwork::Notify(uint64_t adId, AdNotice notice) {
    // Goes through the service thread even when called from the game thread, which keeps notices
    // from both in one order.
    thread_.Run([adId, notice = std::move(notice)] {
        MainThreadQueue::Post([adId, notice] { Ad::Deliver(adId, notice); });
    });
}

}  // namespace platform
