/*
 * Sets the truck's look for its upgrade level and plays its departure as one tween sequence.
 * RepresentData picks the mesh and then calls SetPos for height, model offset and dust.
 * DoGoToNextLevelAnim strings spin, hop, nudge and drive together, and its completion hands over
 * to GoToNextLevelAnimEnded.
 */
#include "farm/delivery_truck.h"

#include "platform/media/mesh_renderer.h"

using platform::SceneObject;
using platform::Vec3;
namespace tween = platform::tween;

namespace {
// Per upgrade level: the truck's local y and the model's local z.
struct TruckPlacement {
    float truckY;
    float modelZ;
};
constexpr TruckPlacement kPlacements[] = {{0.79f, 0.0f}, {0.97f, 0.01f}, {1.39f, 0.03f}};
// Must equal the number of rows above, as it guards the index into them.
constexpr int kPlacedLevels = 3;
}  // namespace

void DeliveryTruck::RepresentData() {
    if (upgradeLevel >= 0 && upgradeLevel < static_cast<int>(Upgrades.size()))
        if (SceneObject* model = vehicleMesh.get())
            if (auto* r = model->GetComponent<platform::MeshRenderer>())
                r->SetMesh(Upgrades[static_cast<size_t>(upgradeLevel)]);
    SetPos();
}

void DeliveryTruck::SetPos() {
    SceneObject* model = vehicleMesh.get();
    // A level outside 0 to 2 leaves the truck's height and the dust alone but still puts the
    // model's z at 0.
    float modelZ = 0;
    if (upgradeLevel >= 0 && upgradeLevel < kPlacedLevels) {
        const TruckPlacement& p = kPlacements[upgradeLevel];
        Vec3 local = transform().localPosition();
        local.y = p.truckY;
        transform().SetLocalPosition(local);
        modelZ = p.modelZ;
        const size_t i = static_cast<size_t>(upgradeLevel);
        platform::ParticleSystem* dust = dustParticles.get();
        SceneObject* dustPos = i < dustParticlesPos.size() ? dustParticlesPos[i].get() : nullptr;
        // Read after the truck's height is set, so an anchor parented to the truck gives its new
        // place.
        if (dust && dustPos) dust->transform().SetPosition(dustPos->transform().position());
    }
    if (model) {
        Vec3 local = model->transform().localPosition();
        local.z = modelZ;
        model->transform().SetLocalPosition(local);
    }
}

void DeliveryTruck::DoGoToNextLevelAnim(const std::string& name) {
    if (name != nameID) return;
    if (platform::ParticleSystem* dust = dustParticles.get()) dust->Play();
    SceneObject* self = gameObject();
    const Vec3 euler = transform().localEulerAngles();
    const Vec3 start = transform().localPosition();

    departure_ = tween::NewSequence();
    // A full turn ends at the facing it began with, for example from 90 to 450 degrees.
    departure_.Append(tween::LocalRotate(self, Vec3(euler.x, euler.y + 360.0f, euler.z), 1.0f,
                                         tween::RotateMode::FastBeyond360));
    // Joined to the spin, so both run in the same second. The hop's target is its own start, which
    // the nudge below counts from.
    departure_.Join(tween::LocalJump(self, start, jumpAmount, 1, 1.0f));
    departure_.Append(tween::LocalMoveZ(self, start.z + 0.5f, 0.15f));
    if (SceneObject* route = animTransforms.get())
        for (SceneObject* point : route->transform().children())
            animPath.push_back(point->transform().position());
    tween::PathOptions options;
    options.resolution = 10;
    options.orientToPath = true;
    options.lookAhead = 0;
    departure_.Append(tween::Path(self, animPath, 1.0f, options));
    departure_.OnComplete([this] { GoToNextLevelAnimEnded(); }).SetLink(this);
    departure_.Play();
}
