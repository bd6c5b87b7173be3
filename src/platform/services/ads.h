// Full-screen ads: interstitial and rewarded ad objects, and the ad network service behind them.
//
// An ad object is made for one ad-unit identifier on one network, loaded with a request, shown
// once, and destroyed (explicitly or by its destructor). The network reports what happens to it
// through notifications. Notifications are raised on the network's own service thread and handed
// to the game thread through MainThreadQueue, which the runtime drains at the start of every
// frame: the events below are raised only on the game thread, in the order the network raised
// them, and never for an ad object that has been destroyed in the meantime.
//
// Which network new ad objects use is process-wide (AdNetwork::Current): the local house-ad
// network unless something else was installed with AdNetwork::Use (tests install FakeAdNetwork).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/event.h"
#include "platform/services/service_thread.h"

namespace platform {

class AdNetwork;

enum class AdFormat { Interstitial, Rewarded };

// What a load asks for. The default request is what the game sends.
struct AdRequest {
    std::vector<std::string> keywords;  // words describing the audience; none by default
};

// What a rewarded ad grants when it has been watched to the end.
struct AdReward {
    std::string type;
    double amount = 0;
};

// One notification, as it travels from the service thread to the game thread.
struct AdNotice {
    enum class Kind {
        Loaded,
        FailedToLoad,  // message
        Opening,
        FailedToShow,  // message (rewarded only)
        EarnedReward,  // reward (rewarded only)
        Closed,
        LeavingApplication,  // interstitial only
    };
    Kind kind = Kind::Loaded;
    std::string message;
    AdReward reward;
};

// What interstitial and rewarded ads share. Game thread only.
class Ad {
  public:
    static constexpr const char* kNotLoadedMessage = "The ad has not loaded yet";

    virtual ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    // Unique in the process; notifications find their ad object by it.
    uint64_t id() const { return id_; }
    AdNetwork& network() const { return *network_; }

    // Asks the network for an ad; answered by a loaded or failed-to-load notification.
    void LoadAd(const AdRequest& request = AdRequest());
    // True once the loaded notification has reached the game, until the ad is shown, loaded
    // again or destroyed.
    bool IsLoaded() const { return loaded_ && !destroyed_; }
    // Puts the loaded ad on screen (an ad shows once). A rewarded ad that has not loaded answers
    // with failed-to-show; an interstitial that has not loaded logs a warning and does nothing.
    void Show();
    // Releases the ad: takes it off screen if it is showing, and drops every notification still
    // on its way. Further calls do nothing.
    void Destroy();
    bool destroyed() const { return destroyed_; }

    // Game thread: raises `notice` on the live ad object with that id; dropped when there is none.
    static void Deliver(uint64_t id, const AdNotice& notice);

  protected:
    Ad(AdFormat format, std::string adUnitId, std::shared_ptr<AdNetwork> network);
    // Raises the event that matches the notice. The object may be destroyed by a subscriber; the
    // events live in a block that Deliver keeps alive for the duration of the raise.
    virtual void Raise(const AdNotice& notice) = 0;

  private:
    AdFormat format_;
    std::string adUnitId_;
    std::shared_ptr<AdNetwork> network_;
    uint64_t id_;
    bool loaded_ = false;
    bool destroyed_ = false;
};

class InterstitialAd : public Ad {
    struct Events {
        Event<> loaded;
        Event<const std::string&> failedToLoad;
        Event<> opening;
        Event<> closed;
        Event<> leavingApplication;
    };
    std::shared_ptr<Events> events_ = std::make_shared<Events>();

  public:
    explicit InterstitialAd(std::string adUnitId);
    InterstitialAd(std::string adUnitId, std::shared_ptr<AdNetwork> network);
    ~InterstitialAd() override;

    Event<>& OnAdLoaded = events_->loaded;
    Event<const std::string&>& OnAdFailedToLoad = events_->failedToLoad;  // message
    Event<>& OnAdOpening = events_->opening;
    Event<>& OnAdClosed = events_->closed;
    Event<>& OnAdLeavingApplication = events_->leavingApplication;

  protected:
    void Raise(const AdNotice& notice) override;
};

class RewardedAd : public Ad {
    struct Events {
        Event<> loaded;
        Event<const std::string&> failedToLoad;
        Event<> opening;
        Event<const std::string&> failedToShow;
        Event<const AdReward&> earnedReward;
        Event<> closed;
    };
    std::shared_ptr<Events> events_ = std::make_shared<Events>();

  public:
    explicit RewardedAd(std::string adUnitId);
    RewardedAd(std::string adUnitId, std::shared_ptr<AdNetwork> network);
    ~RewardedAd() override;

    Event<>& OnAdLoaded = events_->loaded;
    Event<const std::string&>& OnAdFailedToLoad = events_->failedToLoad;  // message
    Event<>& OnAdOpening = events_->opening;
    Event<const std::string&>& OnAdFailedToShow = events_->failedToShow;  // message
    Event<const AdReward&>& OnUserEarnedReward = events_->earnedReward;
    Event<>& OnAdClosed = events_->closed;

  protected:
    void Raise(const AdNotice& notice) override;
};

// The service behind the ad objects. Implementations decide what loading and showing do and
// report back with Notify; the base owns the service thread that raises every notification.
class AdNetwork {
  public:
    virtual ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // The network that new ad objects use; made on first use (the local house-ad network).
    static std::shared_ptr<AdNetwork> Current();
    // Replaces it (null: a fresh local network on next use). Ad objects keep the network they
    // were made with.
    static void Use(std::shared_ptr<AdNetwork> network);

    // Starts the service; `done` (may be empty) runs on the game thread once it is ready.
    void Initialize(std::function<void()> done = {});
    // Blocks until the service thread has handed every notification raised so far to the game
    // thread's queue (they still wait there for the next drain).
    void Flush() { thread_.Flush(); }
    std::thread::id serviceThreadId() const { return thread_.id(); }

  protected:
    AdNetwork() = default;

    // Game-thread requests from the ad objects.
    virtual void OnInitialize() {}
    virtual void OnLoad(const Ad& ad, const AdRequest& request) = 0;
    // Only for an ad that is loaded; the ad already counts as no longer loaded.
    virtual void OnShow(Ad& ad) = 0;
    virtual void OnDestroy(const Ad& /*ad*/) {}

    // Game thread or service thread: raises `notice` for ad `adId` on the service thread, from
    // where it goes to the game thread's queue. Jobs capture values only, never the network.
    void Notify(uint64_t adId, AdNotice notice);

  private:
    friend class Ad;
    ServiceThread thread_;
};

}  // namespace platform
