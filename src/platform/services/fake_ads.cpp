/*
 * Answers ad requests from preset outcomes and keeps a record of each one for the test to inspect.
 * Both the automatic answers and the ones a test scripts by hand go through Raise into Notify, so
 * an ad hears nothing until the queue is drained, which Deliver does on the spot.
 */
#include "platform/services/fake_ads.h"

#include "platform/services/main_thread_queue.h"

namespace platform {

void FakeAdNetwork::SetLoadOutcome(Outcome outcome, std::string failMessage) {
    // Read when an ad asks to load, so a change leaves earlier requests and their answers as they
    // were.
    loadOutcome_ = outcome;
    loadFailMessage_ = std::move(failMessage);
}

void FakeAdNetwork::SetShowOutcome(Outcome outcome, AdReward reward, std::string failMessage) {
    showOutcome_ = outcome;
    showReward_ = std::move(reward);
    showFailMessage_ = std::move(failMessage);
}

void FakeAdNetwork::Raise(uint64_t adId, AdNotice::Kind kind, std::string message,
                          AdReward reward) {
    AdNotice notice;
    notice.kind = kind;
    notice.message = std::move(message);
    notice.reward = std::move(reward);
    Notify(adId, std::move(notice));
}

void FakeAdNetwork::Loaded(uint64_t id) {
    Raise(id, AdNotice::Kind::Loaded);
}
void FakeAdNetwork::FailedToLoad(uint64_t id, std::string message) {
    Raise(id, AdNotice::Kind::FailedToLoad, std::move(message));
}
void FakeAdNetwork::Opening(uint64_t id) {
    Raise(id, AdNotice::Kind::Opening);
}
void FakeAdNetwork::FailedToShow(uint64_t id, std::string message) {
    Raise(id, AdNotice::Kind::FailedToShow, std::move(message));
}
void FakeAdNetwork::EarnedReward(uint64_t id, AdReward reward) {
    Raise(id, AdNotice::Kind::EarnedReward, {}, std::move(reward));
}
void FakeAdNetwork::Closed(uint64_t id) {
    Raise(id, AdNotice::Kind::Closed);
}
void FakeAdNetwork::LeavingApplication(uint64_t id) {
    Raise(id, AdNotice::Kind::LeavingApplication);
}

void FakeAdNetwork::Deliver() {
    // The flush must come first: it moves notices still on the service thread into the queue,
    // where the drain can find them.
    Flush();
    MainThreadQueue::DrainNow();
}

uint64_t FakeAdNetwork::lastAd(AdFormat format) const {
    // Searches from the newest load back. The records outlive their ads, so the id may belong to
    // one already destroyed.
    for (auto it = loads_.rbegin(); it != loads_.rend(); ++it)
        if (it->format == format) return it->adId;
    return 0;
}

void FakeAdNetwork::OnLoad(const Ad& ad, const AdRequest& request) {
    loads_.push_back({ad.id(), ad.format(), ad.adUnitId(), request});
    if (loadOutcome_ == Outcome::Succeed) Loaded(ad.id());
    if (loadOutcome_ == Outcome::Fail) FailedToLoad(ad.id(), loadFailMessage_);
}

void FakeAdNetwork::OnShow(Ad& ad) {
    // Ad::Show turns away ads that are not loaded before this hook, so those attempts are not
    // recorded here.
    shows_.push_back({ad.id(), ad.format(), ad.adUnitId()});
    bool rewarded = ad.format() == AdFormat::Rewarded;
    if (showOutcome_ == Outcome::Succeed) {
        Opening(ad.id());
        if (rewarded) EarnedReward(ad.id(), showReward_);
        Closed(ad.id());
    }
    if (showOutcome_ == Outcome::Fail && rewarded) FailedToShow(ad.id(), showFailMessage_);
}

}  // namespace platform
