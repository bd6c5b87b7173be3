// Pieces the two scrolling-field level scenes (Harvest and Plant) build alike: a mesh on a new
// object, the camera behind the vehicle, the ground beside the field and a one-shot puff of
// particles.
#pragma once
#include <string>

#include "platform/math.h"
#include "platform/media/mesh.h"

namespace platform {
class ParticleSystem;
class SceneObject;
}  // namespace platform

namespace content::field {

platform::Mat4 Translate(const platform::Vec3& by);
platform::Mat4 RotateX(float degrees);
platform::Mat4 RotateZ(float degrees);

// A new object under `parent` (a root when none) drawing `mesh` at local position `at`.
platform::SceneObject* MeshObject(const std::string& name, platform::SceneObject* parent,
                                  platform::MeshHandle mesh, const platform::Vec3& at);

// The main camera, behind and above the vehicle at the origin, looking along +z down onto the
// field.
void FieldCamera(const platform::Vec3& position, float pitchDegrees, const platform::Vec4& sky);

// The meadow on both sides of the scrolling field (it stays put; only the field moves).
void Meadow(const platform::Vec4& colour, float halfWidth);

// A puff of `count` particles of `colour` thrown up at once when played, not looping.
platform::ParticleSystem* Puff(platform::SceneObject* owner, const platform::Vec4& colour,
                               int count, float speed, float size);

}  // namespace content::field
