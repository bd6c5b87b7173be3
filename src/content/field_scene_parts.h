// Pieces the two scrolling-field level scenes (Harvest and Plant) build alike: the camera behind
// the vehicle, the ground beside the field and a one-shot puff of particles (with the placements
// and mesh objects every level scene shares).
#pragma once
#include <string>

#include "content/content_kit.h"
#include "platform/math.h"
#include "platform/media/mesh.h"

namespace platform {
class ParticleSystem;
class SceneObject;
}  // namespace platform

namespace content::field {

using content::MeshObject;
using content::RotateX;
using content::RotateZ;
using content::Translate;

// The main camera, behind and above the vehicle at the origin, looking along +z down onto the
// field.
void FieldCamera(const platform::Vec3& position, float pitchDegrees, const platform::Vec4& sky);

// The meadow on both sides of the scrolling field (it stays put; only the field moves).
void Meadow(const platform::Vec4& colour, float halfWidth);
// Ground under the tile strip (`halfWidth` either side of x = 0), a little below the tiles, so
// the screen's bottom edge shows field, not sky, where no tile lies yet or any more.
void Underlay(const platform::Vec4& colour, float halfWidth);

// The field the vehicle has already worked, from the camera's side up to where the first tile is
// laid (z = 0): `mesh` drawn from z = -`length` to 0, so the ground and crops reach the screen's
// bottom edge from the first frame. It scrolls with the field at `speed` while the level runs and
// goes back to its place when the level is reset; it has no colliders and scores nothing.
platform::SceneObject* LeadIn(platform::MeshHandle mesh, float speed);

// A puff of `count` particles of `colour` thrown up at once when played, not looping.
platform::ParticleSystem* Puff(platform::SceneObject* owner, const platform::Vec4& colour,
                               int count, float speed, float size);

}  // namespace content::field
