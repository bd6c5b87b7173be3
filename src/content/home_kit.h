// What the farm scene's parts share: its meshes and materials, made once per process and found
// by name afterwards, a model (a mesh renderer on a child object), the sparkle bursts of its
// purchases and upgrades, and the two looks of its price buttons.
#pragma once
#include <string>

#include "content/content_kit.h"
#include "platform/media/material.h"
#include "platform/media/mesh.h"

namespace content::home {

using platform::Material;
using platform::MaterialHandle;
using platform::Materials;

// The mesh registered under `name`, registering `mesh` under that name the first time.
MeshHandle MeshOf(const std::string& name, Mesh mesh);
// The plain coloured material registered under `name`, made the first time.
MaterialHandle MaterialOf(const std::string& name, const Vec4& color);
// A child `name` of `parent` drawing `mesh` with `material` at `localPosition`.
SceneObject* Model(SceneObject* parent, const std::string& name, MeshHandle mesh,
                   MaterialHandle material, const Vec3& localPosition);
// A short burst of sparkles that removes itself.
Template Sparkles(const std::string& name, const Vec4& color);
// A price button's two looks: a green call to action while what it sells can be bought now,
// otherwise the price quietly on a translucent chip. `alpha` 0 hides it altogether.
void ShowPriceLook(Image* face, Text* price, Image* coin, bool buy, float alpha = 1);

}  // namespace content::home
