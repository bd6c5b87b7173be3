/*
 * Builds the farm scene's models and sparkle effects and styles its price buttons. Meshes and
 * materials go through name-keyed registries, so callers using the same name share one asset, and
 * the name alone decides which one they get.
 */
#include "content/home_kit.h"

#include "content/ui_look.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"

namespace content::home {

MeshHandle MeshOf(const std::string& name, Mesh mesh) {
    // On a hit the `mesh` argument is dropped, even if its shape differs, so different shapes need
    // different names.
    if (MeshHandle h = Meshes::Find(name)) return h;
    return Meshes::Add(std::move(mesh.Named(name)));
}

MaterialHandle MaterialOf(const std::string& name, const Vec4& color) {
    // A later call with another colour still gets the first material.
    if (MaterialHandle h = Materials::Find(name)) return h;
    return Materials::Add(Material::Colored(name, color));
}

SceneObject* Model(SceneObject* parent, const std::string& name, MeshHandle mesh,
                   MaterialHandle material, const Vec3& localPosition) {
    SceneObject* o = Runtime::Get().CreateObject(name, parent);
    o->AddComponent<platform::MeshRenderer>(mesh, material);
    o->transform().SetLocalPosition(localPosition);
    return o;
}

Template Sparkles(const std::string& name, const Vec4& color) {
    // Captures copies, since the template can run after the arguments are gone.
    return {name, [color, name](SceneObject* parent) {
                SceneObject* o = Runtime::Get().CreateObject(name, parent);
                auto* ps = o->AddComponent<platform::ParticleSystem>();
                ps->main.duration = 0.5f;
                ps->main.loop = false;
                ps->main.startLifetime = platform::MinMaxFloat(0.8f);
                ps->main.startSpeed = platform::MinMaxFloat(2.0f);
                ps->main.startSize = platform::MinMaxFloat(0.2f);
                ps->main.startColor = platform::MinMaxColor(color);
                ps->emission.rateOverTime = 0;
                ps->emission.bursts = {{0, 20}};
                // The 2.0 delay outlasts the 0.5 duration plus the 0.8 lifetime, 1.3 together.
                Runtime::Get().Destroy(o, 2.0f);
                return o;
            }};
}

void ShowPriceLook(Image* face, Text* price, Image* coin, bool buy, float alpha) {
    if (face) {
        face->picture = buy ? ui_look::GreenButton() : ui_look::ChipPicture();
        face->color = Vec4(1, 1, 1, alpha);
    }
    // The quiet look scales `alpha`: 1 gives the text 0.85 and the coin 0.7, while 0 hides both.
    if (price) price->color = buy ? Vec4(1, 1, 1, alpha) : Vec4(0.92f, 0.92f, 0.88f, 0.85f * alpha);
    if (coin) coin->color = Vec4(1, 1, 1, (buy ? 1.0f : 0.7f) * alpha);
}

}  // namespace content::home
