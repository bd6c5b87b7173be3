/*
 * Answers ad loads locally and shows each ad as a full-screen card of UI widgets. OnShow builds
 * the card and records it in showing_; the HouseAdCard on its root counts down every frame, and
 * either the countdown or the close button leads through Finish to CardFinished, which sends the
 * notices and drops the record. The card holds the network by weak_ptr and the network tests its
 * handle to the card before use, so either can go first. The finished_ flag lets a card end only
 * once.
 */
#include "platform/services/house_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/ui/ui_builders.h"

namespace platform {
namespace {
// The card's pictures, drawn once per process (again if the registry was cleared).
Picture CardPicture() {
    Picture p = PictureRegistry::Find("HouseAdCard");
    if (p) return p;
    Bitmap b(96, 96);
    b.Fill(Shape::RoundedRect({2, 2}, {94, 94}, 28), Paint::Solid({1, 1, 1, 1}));
    // The corners reach 2 + 28 = 30 pixels in from the edge, within the 32 given here, so slicing
    // can stretch the card without distorting them.
    return PictureRegistry::Add("HouseAdCard", std::move(b), Vec4(32));
}

Picture ClosePicture() {
    Picture p = PictureRegistry::Find("HouseAdClose");
    if (p) return p;
    Bitmap b(96, 96);
    b.Fill(Shape::Circle({48, 48}, 46), Paint::Solid({1, 1, 1, 1}));
    return PictureRegistry::Add("HouseAdClose", std::move(b));
}

const Vec4 kBackdrop{0.04f, 0.09f, 0.05f, 0.92f};
const Vec4 kCardColor{0.98f, 0.95f, 0.86f, 1};
const Vec4 kInk{0.16f, 0.30f, 0.12f, 1};
const Vec4 kCloseColor{0.20f, 0.20f, 0.20f, 0.85f};
}  // namespace

// ---- LocalAdNetwork --------------------------------------------------------------------------

SceneObject* LocalAdNetwork::card() const {
    // OnShow appends, so walking backwards finds the newest card first. Entries whose object is
    // already gone are skipped.
    for (auto it = showing_.rbegin(); it != showing_.rend(); ++it)
        if (SceneObject* o = it->card.get()) return o;
    return nullptr;
}

void LocalAdNetwork::OnLoad(const Ad& ad, const AdRequest& /*request*/) {
    AdNotice notice;
    // The offline switch matters only at load time: an ad that has already loaded can still be
    // shown.
    if (offline_) {
        notice.kind = AdNotice::Kind::FailedToLoad;
        notice.message = kOfflineMessage;
    } else {
        notice.kind = AdNotice::Kind::Loaded;
    }
    Notify(ad.id(), std::move(notice));
}

void LocalAdNetwork::OnShow(Ad& ad) {
    // The card is built and recorded before the Opening notice is sent, so card() can already find
    // it when the notice is handled.
    SceneObject* root = BuildCard(ad);
    showing_.push_back({ad.id(), root});
    AdNotice notice;
    notice.kind = AdNotice::Kind::Opening;
    Notify(ad.id(), std::move(notice));
}

void LocalAdNetwork::OnDestroy(const Ad& ad) {
    for (auto it = showing_.begin(); it != showing_.end(); ++it) {
        if (it->adId != ad.id()) continue;
        if (SceneObject* o = it->card.get()) {
            // Marking the card finished first makes its OnDestroy return early. Otherwise that
            // method could erase from showing_ while this loop still holds an iterator into it.
            if (auto* c = o->GetComponent<HouseAdCard>()) c->finished_ = true;
            Runtime::Get().Destroy(o);
        }
        showing_.erase(it);
        return;
    }
}

void LocalAdNetwork::CardFinished(uint64_t adId, bool earned) {
    // The reward notice goes out before Closed, so a listener that settles up on Closed already
    // knows whether the reward was earned.
    if (earned) {
        AdNotice notice;
        notice.kind = AdNotice::Kind::EarnedReward;
        notice.reward = reward;
        Notify(adId, std::move(notice));
    }
    AdNotice closed;
    closed.kind = AdNotice::Kind::Closed;
    Notify(adId, std::move(closed));
    showing_.erase(std::remove_if(showing_.begin(), showing_.end(),
                                  [&](const Showing& s) { return s.adId == adId; }),
                   showing_.end());
}

SceneObject* LocalAdNetwork::BuildCard(const Ad& ad) {
    bool rewarded = ad.format() == AdFormat::Rewarded;
    Picture cardPicture = CardPicture();
    Picture closePicture = ClosePicture();
    SceneObject* root = nullptr;
    {
        BuildScope scope;
        Canvas* canvas = ui::MakeCanvas("HouseAd", kSortingOrder);
        canvas->referenceResolution = Vec2(1080, 1920);
        canvas->matchWidthOrHeight = 0.5f;
        root = canvas->gameObject();

        // Catches every touch, so nothing under the card reacts.
        ui::MakeImage(canvas, "Backdrop", Picture(), ui::kBottomLeft, ui::kTopRight, {0, 0}, {0, 0},
                      kBackdrop);
        Image* panel = ui::MakeImage(canvas, "Card", cardPicture, ui::kCenter, ui::kCenter, {0, 0},
                                     {880, 1240}, kCardColor);
        panel->type = ImageType::Sliced;
        ui::MakeText(panel, "Title", title, ui::kTop, ui::kTop, {0, -150}, {800, 160}, 84, kInk);
        ui::MakeText(panel, "Message", rewarded ? rewardedMessage : interstitialMessage,
                     ui::kCenter, ui::kCenter, {0, 60}, {760, 420}, 52, kInk);
        ui::MakeText(panel, "Countdown", "", ui::kBottom, ui::kBottom, {0, 170}, {400, 160}, 110,
                     kInk);
        Button* close = ui::MakeButton(canvas, "AdCloseButton", closePicture, ui::kTopRight,
                                       ui::kTopRight, {-100, -100}, {120, 120}, "X", 64);
        close->GetComponent<Image>()->color = kCloseColor;

        // Added after the Countdown text, which HouseAdCard::OnCreate looks up by name.
        // weak_from_this yields an empty pointer unless a shared_ptr owns the network, and the
        // card could then report nothing.
        auto* card = root->AddComponent<HouseAdCard>(
            weak_from_this(), ad.id(), rewarded, rewarded ? rewardedSeconds : interstitialSeconds);
        close->onClick.Subscribe(card, &HouseAdCard::Close);
    }
    Runtime::Get().DontDestroyOnLoad(root);
    return root;
}

// ---- HouseAdCard -----------------------------------------------------------------------------

HouseAdCard::HouseAdCard(std::weak_ptr<LocalAdNetwork> network, uint64_t adId, bool rewarded,
                         float seconds)
    : network_(std::move(network)), adId_(adId), rewarded_(rewarded), remaining_(seconds) {}

void HouseAdCard::OnCreate() {
    if (SceneObject* o = gameObject()->FindDescendant("Countdown"))
        countdown_ = o->GetComponent<Text>();
    // The text is built empty, so this fills in the starting number without waiting for the first
    // update.
    ShowSeconds();
}

void HouseAdCard::OnUpdate() {
    if (finished_) return;
    remaining_ -= Time::unscaledDeltaTime();
    // A whisker of slack: a countdown of whole seconds ends on the frame that completes it even
    // though the frame durations do not add up exactly.
    if (remaining_ <= 1e-4f) {
        // With 0.00005 s left, rounding up would still show 1 for another frame; setting zero here
        // shows 0 and ends the card now.
        remaining_ = 0;
        ShowSeconds();
        // An interstitial passes false here, so it sends only Closed.
        Finish(rewarded_);
        return;
    }
    ShowSeconds();
}

void HouseAdCard::Close() {
    if (finished_) return;
    Finish(false);
}

void HouseAdCard::Finish(bool earned) {
    // Set before the object is destroyed, so OnDestroy does not treat this as an outside removal.
    // If the network is gone, the card still disappears, without notices.
    finished_ = true;
    if (auto network = network_.lock()) network->CardFinished(adId_, earned);
    Runtime::Get().Destroy(gameObject());
}

void HouseAdCard::OnDestroy() {
    if (finished_) return;
    // Taken away by something else (a runtime reset): no notification, just forget the card.
    finished_ = true;
    if (auto network = network_.lock()) {
        auto& list = network->showing_;
        list.erase(
            std::remove_if(list.begin(), list.end(),
                           [&](const LocalAdNetwork::Showing& s) { return s.adId == adId_; }),
            list.end());
    }
}

void HouseAdCard::ShowSeconds() {
    // Rounding up keeps a started second on display: 4.2 shows 5, and 0 appears only at the end.
    if (Text* t = countdown_.get())
        t->text = std::to_string(static_cast<int>(std::ceil(std::max(remaining_, 0.0f))));
}

}  // namespace platform
