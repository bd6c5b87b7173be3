// Coins flying along a curved path across the screen: each enabling flies `numberOfCoins` copies
// of `coin` (at least one) from `pointStart` through a middle point to `pointEnd`, spawned over
// `TimeSpwaning` seconds after `TimeToStart`. Positions are local to `parent`. A coin keeps its
// full size in flight and shrinks away once it has landed (OnCoinLanded), so the player sees each
// one arrive.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace platform {
class RectTransform;
}

class PickUpPath : public platform::Component {
  public:
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kShrinkSeconds = 1.25f;  // from spawn to gone: the flight, then a pop
    static constexpr float kCoinLifeSeconds = 3.0f;
    static constexpr int kPathResolution = 10;  // samples per curve segment

    // Tunables.
    platform::Template coin;
    platform::Handle<platform::SceneObject> parent;  // parent of the flying coins
    platform::Handle<platform::RectTransform> pointStart;
    platform::Handle<platform::RectTransform> pointEnd;
    bool midPointActive = false;  // middle point at MIDpoint instead of a random one
    platform::Handle<platform::RectTransform> MIDpoint;
    int numberOfCoins = 0;
    float TimeToStart = 0;         // seconds from enabling to the first coin
    float TimeSpwaning = 0;        // seconds over which all coins are spawned
    float SpawnDistance = 0;       // half-width of the random offset of the middle point
    float shift = 0;               // x step between successive coins' start points
    bool reverseMovement = false;  // swap start and end at every enabling

    // A coin reached `pointEnd` (raised once per coin, with no argument).
    platform::Event<> OnCoinLanded;

    // Coins spawned since the component was created (never reset).
    int count() const { return count_; }

  protected:
    void OnEnable() override;

  private:
    void SpawnStep();

    int count_ = 0;
    int remaining_ = 0;
    platform::Vec3 start_{0};
    platform::Vec3 end_{0};
};
