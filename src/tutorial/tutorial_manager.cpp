/*
 * Picks a hint template by the scene's level digit and spawns it; the hint then places its own
 * markers at start, turning screen fractions into world points. That placement needs the main
 * camera and the LevelManager instance to exist already.
 */
#include "tutorial/tutorial_manager.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/media/particle_system.h"
#include "platform/runtime.h"
#include "platform/screen.h"

int TutorialManager::TemplateIndex(const std::string& sceneName) {
    // A first digit of 0 gives -1, the same as no digit, and OnStart then spawns nothing.
    for (char c : sceneName)
        if (c >= '0' && c <= '9') return c - '0' - 1;
    return -1;
}

void TutorialManager::OnStart() {
    const int idx = TemplateIndex(platform::Runtime::Get().activeScene());
    if (idx < 0 || idx >= static_cast<int>(tutorialPrefabs.size())) return;
    platform::SceneObject* hint =
        platform::Runtime::Get().Spawn(tutorialPrefabs[idx], gameObject());
    currentTutorial = hint ? hint->GetComponent<Tutorial>() : nullptr;
}

void Tutorial::OnStart() {
    platform::Camera* cam = platform::Camera::main();
    LevelManager* level = LevelManager::Instance.get();
    if (!cam || !level) {
        platform::Log::Warning("Tutorial: no camera or level manager, markers left in place");
        return;
    }
    // Depth is measured from the camera, so subtracting brings markers nearer: distance 10 with
    // offset 1 gives 9.
    const float depth = level->distanceToCamera() - zOffset;
    // The shorter list bounds the loop, as the two are filled separately.
    const size_t n = std::min(Particles.size(), Positions.size());
    for (size_t i = 0; i < n; ++i) {
        platform::ParticleSystem* marker = Particles[i].get();
        if (!marker) continue;
        const platform::Vec3 screen(Positions[i].x * static_cast<float>(platform::Screen::width()),
                                    Positions[i].y * static_cast<float>(platform::Screen::height()),
                                    depth);
        marker->transform().SetPosition(cam->ScreenToWorldPoint(screen));
        marker->transform().SetLocalScale(platform::Vec3(scale));
    }
}
