#include "content/scenes.h"
#include "core/flow/set_up_game.h"
#include "platform/runtime.h"

namespace content {

void BuildBootScene() {
    platform::Runtime::Get().CreateObject("SetUpGame")->AddComponent<SetUpGame>();
}

}  // namespace content
