// What every level scene builder in content/ makes alike: placements for appending mesh parts,
// a mesh on a new object, the main camera, and the scene's LevelManager with its rules.
#pragma once
#include <string>

#include "core/level/level_manager.h"
#include "platform/math.h"
#include "platform/media/mesh.h"

namespace platform {
class Camera;
class SceneObject;
}  // namespace platform

namespace content {

// Local placements for Mesh::Append: a move by `by` (world units), the same after a turn of
// `degrees` about `axis`, and turns about x and z.
platform::Mat4 Translate(const platform::Vec3& by);
platform::Mat4 TranslateTurned(const platform::Vec3& by, float degrees, const platform::Vec3& axis);
platform::Mat4 RotateX(float degrees);
platform::Mat4 RotateZ(float degrees);

// A new object under `parent` (a root when none) drawing `mesh` at local position `at`.
platform::SceneObject* MeshObject(const std::string& name, platform::SceneObject* parent,
                                  platform::MeshHandle mesh, const platform::Vec3& at);

// The scene's main camera ("Main Camera", tagged MainCamera) clearing to `background`, at local
// `position` and `eulerAngles` (degrees) under `parent` (a root when none).
platform::Camera* MainCamera(const platform::Vec4& background, const platform::Vec3& position,
                             const platform::Vec3& eulerAngles = platform::Vec3(0),
                             platform::SceneObject* parent = nullptr);

// How a level is won and lost.
struct LevelRules {
    int objectivePoints = 5;
    bool incrementObjectiveByLevel = true;
    float objectiveIncrement = 0;  // extra points per completed run
    int maxPlayerHealth = 0;       // 0: lost health is ignored and no hearts are shown
    bool hasTimer = false;
    int maxAmmo = 0;
    // What a forced end of the level means (the loss panel says it).
    LossReason forcedLossReason = LossReason::goods;
};

// The scene's "LevelManager" object, playing from `spawnPoint` by `rules`.
LevelManager* AddLevelManager(platform::SceneObject* spawnPoint, const LevelRules& rules);

}  // namespace content
