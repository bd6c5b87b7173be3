// The local ad network: the game's own full-screen "house ads", served without any outside
// service.
//
// Loading answers at once (through the service thread, like every notification): loaded, or,
// while the network is set offline, failed-to-load with kOfflineMessage. Showing puts a card on
// a screen-space canvas above everything else (sorting order kSortingOrder, kept across scene
// loads) and raises opening. The card counts its seconds down on unscaled time, so it runs while
// the game has stopped its clock, and shows the whole seconds left in its "Countdown" text.
//   Interstitial: the close control `AdCloseButton` closes it at any time; when the countdown
//   ends it closes itself. Then closed.
//   Rewarded: when the countdown ends the reward is earned (earned-reward notification) and the
//   card closes itself; closing it earlier with `AdCloseButton` grants nothing. Then closed.
// Destroying the ad object takes its card away without any further notification. Leaving the
// app is never raised: a house ad links nowhere.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/services/ads.h"

namespace platform {

class Text;

class LocalAdNetwork : public AdNetwork, public std::enable_shared_from_this<LocalAdNetwork> {
  public:
    static constexpr const char* kOfflineMessage = "No connection: house ads are unavailable";
    static constexpr int kSortingOrder = 30000;

    // Seconds each kind of card stays up (unscaled time), the reward a rewarded card grants, and
    // the card's texts.
    float interstitialSeconds = 5;
    float rewardedSeconds = 15;
    AdReward reward{"Reward", 1};
    std::string title = "Farmstead";
    std::string interstitialMessage = "New buildings and levels are waiting on your farm!";
    std::string rewardedMessage = "Watch to the end to earn your reward";

    // A player offline: every load fails (tests flip it too).
    void SetOffline(bool offline) { offline_ = offline; }
    bool offline() const { return offline_; }

    // The card on screen, newest first when several are (none: null).
    SceneObject* card() const;

  protected:
    void OnLoad(const Ad& ad, const AdRequest& request) override;
    void OnShow(Ad& ad) override;
    void OnDestroy(const Ad& ad) override;

  private:
    friend class HouseAdCard;
    void CardFinished(uint64_t adId, bool earned);
    SceneObject* BuildCard(const Ad& ad);

    bool offline_ = false;
    struct Showing {
        uint64_t adId;
        Handle<SceneObject> card;
    };
    std::vector<Showing> showing_;
};

// The component on a house-ad card's root: counts down and closes. Made by LocalAdNetwork.
class HouseAdCard : public Component {
  public:
    HouseAdCard(std::weak_ptr<LocalAdNetwork> network, uint64_t adId, bool rewarded, float seconds);

    float remaining() const { return remaining_; }
    bool rewarded() const { return rewarded_; }
    // What `AdCloseButton` does: closes the card (a rewarded card before its countdown ends
    // grants nothing).
    void Close();

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    friend class LocalAdNetwork;
    void Finish(bool earned);
    void ShowSeconds();

    std::weak_ptr<LocalAdNetwork> network_;
    uint64_t adId_;
    bool rewarded_;
    float remaining_;  // seconds, unscaled
    bool finished_ = false;
    Handle<Text> countdown_;
};

}  // namespace platform
