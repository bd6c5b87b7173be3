// The runtime's scenes: the build list (registration order), loading one at the end of a frame or
// at once, and unloading the objects that do not survive loads. The rest of the runtime is in
// runtime.cpp.
#include <string>
#include <vector>

#include "platform/check.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace platform {

const std::string& Runtime::sceneName(int index) const {
    static const std::string kNoScene;
    PLATFORM_DEBUG_CHECK(index >= 0 && index < sceneCount(),
                         "scene: sceneName(" + std::to_string(index) +
                             "): scene index out of range (" + std::to_string(sceneCount()) +
                             " scenes)",
                         kNoScene);
    return scenes_[static_cast<size_t>(index)].name;
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& s : scenes_) {
        if (s.name == name) {
            s.builder = std::move(builder);
            return;
        }
    }
    scenes_.push_back({name, std::move(builder)});
}

bool Runtime::HasScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s.name == name) return true;
    return false;
}

void Runtime::LoadScene(const std::string& name) {
    // A level's scene name is made from the level number a save holds, so an unknown name is a
    // logged error in every build rather than a check that stops a debug build.
    if (!HasScene(name)) {
        Log::Error("scene: no scene named \"" + name + "\" in the build");
        return;
    }
    pendingScene_ = name;
    hasPendingScene_ = true;
}

void Runtime::UnloadScene() {
    std::vector<SceneObject*> doomed;
    for (SceneObject* r : roots_)
        if (!r->surviveLoads_) doomed.push_back(r);
    DestroyTrees(doomed);
}

bool Runtime::LoadSceneNow(const std::string& name) {
    const Scene* scene = nullptr;
    for (const auto& s : scenes_)
        if (s.name == name) scene = &s;
    if (!scene) {
        Log::Error("scene: no scene named \"" + name + "\" in the build");
        return false;
    }
    SceneBuilder builder = scene->builder;
    UnloadScene();
    activeSceneName_ = name;
    activeSceneId_ = nextSceneId_++;
    sceneAwaitsFirstFrame_ = true;
    physicsAccumulator_ = 0;
    BeginBuild();
    if (builder) builder();
    EndBuild();
    ReserveForPlay();
    if (onSceneLoaded) onSceneLoaded(name);
    return true;
}

}  // namespace platform
