// A scripted ad network for tests: it records every request and lets the test decide each
// outcome. Its notifications travel like real ones (raised on its service thread, delivered at
// the next drain); Deliver() hands them over and drains at once. Game thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/services/ads.h"

namespace platform {

class FakeAdNetwork : public AdNetwork {
  public:
    // How a request is answered: not at all until the test scripts it (Wait), or at once.
    enum class Outcome { Wait, Succeed, Fail };

    struct LoadRecord {
        uint64_t adId;
        AdFormat format;
        std::string adUnitId;
        AdRequest request;
    };
    struct ShowRecord {
        uint64_t adId;
        AdFormat format;
        std::string adUnitId;
    };

    // Loads: Succeed answers loaded, Fail answers failed-to-load with `failMessage`.
    void SetLoadOutcome(Outcome outcome, std::string failMessage = "No fill");
    // Shows: Succeed answers opening, then (rewarded) earned `reward`, then closed; Fail answers
    // failed-to-show with `failMessage` (rewarded) or nothing (interstitial).
    void SetShowOutcome(Outcome outcome, AdReward reward = {"Reward", 1},
                        std::string failMessage = "The ad could not be shown");

    // Scripted notifications for one ad.
    void Loaded(uint64_t adId);
    void FailedToLoad(uint64_t adId, std::string message);
    void Opening(uint64_t adId);
    void FailedToShow(uint64_t adId, std::string message);
    void EarnedReward(uint64_t adId, AdReward reward);
    void Closed(uint64_t adId);
    void LeavingApplication(uint64_t adId);

    // Waits for the service thread, then runs everything it raised on this (the game) thread.
    void Deliver();

    int initializeCount() const { return initializeCount_; }
    const std::vector<LoadRecord>& loads() const { return loads_; }
    const std::vector<ShowRecord>& shows() const { return shows_; }
    const std::vector<uint64_t>& destroyed() const { return destroyed_; }
    // The newest ad of that format that asked to load; 0 when none did.
    uint64_t lastAd(AdFormat format) const;

  protected:
    void OnInitialize() override { ++initializeCount_; }
    void OnLoad(const Ad& ad, const AdRequest& request) override;
    void OnShow(Ad& ad) override;
    void OnDestroy(const Ad& ad) override { destroyed_.push_back(ad.id()); }

  private:
    void Raise(uint64_t adId, AdNotice::Kind kind, std::string message = {}, AdReward reward = {});

    Outcome loadOutcome_ = Outcome::Wait;
    std::string loadFailMessage_ = "No fill";
    Outcome showOutcome_ = Outcome::Wait;
    AdReward showReward_{"Reward", 1};
    std::string showFailMessage_ = "The ad could not be shown";
    int initializeCount_ = 0;
    std::vector<LoadRecord> loads_;
    std::vector<ShowRecord> shows_;
    std::vector<uint64_t> destroyed_;
};

}  // namespace platform
