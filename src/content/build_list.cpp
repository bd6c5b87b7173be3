#include "content/build_list.h"

#include <string>

#include "content/scenes.h"
#include "platform/runtime.h"

namespace content {

void RegisterScenes() {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.RegisterScene(kBootScene, BuildBootScene);
    rt.RegisterScene(kHomeScene, BuildHomeScene);
    for (int n = 1; n <= kLevelScenes; ++n)
        rt.RegisterScene("SCE_Level" + std::to_string(n), [n] { BuildLevelScene(n); });
}

}  // namespace content
