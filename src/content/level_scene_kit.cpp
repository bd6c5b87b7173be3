/*
 * Small helpers that scene builders share: matrices for placing mesh parts, and functions that
 * create an object through the Runtime, add its component and set it up. Each object maker adds
 * the component first, then fills in its fields and hands back a pointer for further setup.
 */
#include "content/level_scene_kit.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/level/level_manager.h"
#include "platform/camera.h"
#include "platform/media/mesh_renderer.h"
#include "platform/runtime.h"

namespace content {
using platform::Mat4;
using platform::SceneObject;
using platform::Vec3;
using platform::Vec4;

Mat4 Translate(const Vec3& by) {
    return glm::translate(Mat4(1.0f), by);
}
Mat4 TranslateTurned(const Vec3& by, float degrees, const Vec3& axis) {
    // glm::rotate multiplies on the right, so a point is turned about the part's own origin first
    // and moved afterwards. With a move of (2, 0, 0) and 90 degrees about z, the point (1, 0, 0)
    // turns to (0, 1, 0) and lands on (2, 1, 0).
    return glm::rotate(Translate(by), glm::radians(degrees), axis);
}
Mat4 RotateX(float degrees) {
    return glm::rotate(Mat4(1.0f), glm::radians(degrees), Vec3(1, 0, 0));
}
Mat4 RotateZ(float degrees) {
    return glm::rotate(Mat4(1.0f), glm::radians(degrees), Vec3(0, 0, 1));
}

SceneObject* MeshObject(const std::string& name, SceneObject* parent, platform::MeshHandle mesh,
                        const Vec3& at) {
    SceneObject* o = platform::Runtime::Get().CreateObject(name, parent);
    o->AddComponent<platform::MeshRenderer>(mesh);
    o->transform().SetLocalPosition(at);
    return o;
}

platform::Camera* MainCamera(const Vec4& background, const Vec3& position, const Vec3& eulerAngles,
                             SceneObject* parent) {
    SceneObject* cam = platform::Runtime::Get().CreateObject("Main Camera", parent);
    cam->tag = "MainCamera";
    auto* camera = cam->AddComponent<platform::Camera>();
    camera->backgroundColor = background;
    cam->transform().SetLocalPosition(position);
    cam->transform().SetLocalEulerAngles(eulerAngles);
    return camera;
}

LevelManager* AddLevelManager(SceneObject* spawnPoint, const LevelRules& rules) {
    auto* level =
        platform::Runtime::Get().CreateObject("LevelManager")->AddComponent<LevelManager>();
    level->spawnPoint = spawnPoint;
    level->ObjectivePoints = rules.objectivePoints;
    level->IncrementObjectiveByLevel = rules.incrementObjectiveByLevel;
    level->ObjectiveIncrement = rules.objectiveIncrement;
    // Health has no switch of its own in the rules: a maximum of 3 turns it on, 0 or less turns it
    // off.
    level->playerHasHealth = rules.maxPlayerHealth > 0;
    level->maxPlayerHealth = rules.maxPlayerHealth;
    level->hasTimer = rules.hasTimer;
    level->maxAmmo = rules.maxAmmo;
    level->forcedLossReason = rules.forcedLossReason;
    return level;
}

}  // namespace content
