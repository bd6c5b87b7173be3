// The rewarded video as the level flow sees it. The win panel's rewarded button raises
// OnShowRequested; the ad manager (services/ads, a layer above) answers it by showing its video and
// raises OnFinishClosed when the player has earned the reward (AdManager::OnRewardedFinishClosed is
// this event). With no ad manager in the run a request does nothing. Owned here, below the ads, so
// the level flow hears the ads without depending on them.
#pragma once
#include "platform/event.h"

struct RewardedVideo {
    static inline platform::Event<> OnShowRequested;
    static inline platform::Event<> OnFinishClosed;
};
