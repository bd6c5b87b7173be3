/*
 * Spawns coins one at a time and sends each along a path to the end point. Enabling records the
 * end points and the number to fly, then SpawnStep launches a coin and schedules itself until none
 * remain. The running count_ sets each coin's sideways offset, and tweens handle flight, landing
 * event and shrinking.
 */
#include "core/coins/pick_up_path.h"

#include <utility>
#include <vector>

#include "platform/random.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

void PickUpPath::OnEnable() {
    // The swap changes the fields themselves, so the direction alternates from one enabling to the
    // next.
    if (reverseMovement) std::swap(pointStart, pointEnd);
    if (pointStart) start_ = pointStart->transform().localPosition();
    if (pointEnd) end_ = pointEnd->transform().localPosition();
    remaining_ = numberOfCoins;
    Invoke([this] { SpawnStep(); }, TimeToStart);
}

void PickUpPath::SpawnStep() {
    platform::RectTransform* startPoint = pointStart.get();
    if (startPoint) startPoint->gameObject()->SetActive(true);

    float s = shift * static_cast<float>(count_);
    platform::Vec3 from(start_.x + s, start_.y, start_.z);
    platform::SceneObject* flying =
        coin ? platform::Runtime::Get().Spawn(coin, parent.get()) : nullptr;
    if (flying) {
        flying->transform().SetLocalScale(platform::Vec3(1));
        flying->transform().SetLocalPosition(from);
    }
    if (startPoint) startPoint->transform().SetLocalPosition(from);
    ++count_;
    if (flying) {
        platform::Vec3 mid;
        if (midPointActive && MIDpoint) {
            // count_ has already moved on, so the middle point is one shift ahead of the start:
            // with shift 10 the first coin starts at +0 and bends at +10.
            mid = MIDpoint->transform().localPosition() +
                  platform::Vec3(shift * static_cast<float>(count_), 0, 0);
        } else {
            platform::Vec3 base = startPoint ? startPoint->transform().localPosition() : from;
            float r1 = platform::Random::Range(-SpawnDistance, SpawnDistance);
            float r2 = platform::Random::Range(-SpawnDistance, SpawnDistance);
            mid = base + platform::Vec3(r1, r2, 0);
        }
        platform::Vec3 end = pointEnd ? pointEnd->transform().localPosition() : end_;
        platform::tween::PathOptions options;
        options.resolution = kPathResolution;
        platform::tween::LocalPath(flying, {mid, end}, kFlightSeconds, options)
            .OnComplete([this] { OnCoinLanded.Raise(); })
            .SetLink(this);
        // Starts on landing and lasts 1.25 - 1.0 = 0.25 s; the object itself is destroyed later,
        // at 3 s.
        platform::tween::Scale(flying, 0.0f, kShrinkSeconds - kFlightSeconds)
            .SetDelay(kFlightSeconds);
        platform::Destroy(flying, kCoinLifeSeconds);
    }

    --remaining_;
    // Tested after the spawn, so a count of 0 still flies one coin and returns here before the
    // division below.
    if (remaining_ <= 0) {
        if (startPoint) startPoint->gameObject()->SetActive(false);
        return;
    }
    Invoke([this] { SpawnStep(); }, TimeSpwaning / static_cast<float>(numberOfCoins));
}
