#include "content/scenes.h"
#include "content/sound_set.h"
#include "core/flow/set_up_game.h"
#include "platform/runtime.h"
#include "services/analytics/game_analytics_manager.h"

namespace content {

void BuildBootScene() {
    platform::Runtime::Get().CreateObject("SetUpGame")->AddComponent<SetUpGame>();
    platform::Runtime::Get().CreateObject("GameAnalyticsManager")->AddComponent<GameAnalyticsManager>();
    // The sound registry of the whole run starts here.
    EnsureAudioManager();
}

}  // namespace content
