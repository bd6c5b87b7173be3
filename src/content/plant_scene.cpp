// SCE_Level5, Plant: the tractor stands at the origin while the ground scrolls under it, tiles of
// grass drawn at random from three looks with ploughed strips laid across them. Holding a finger
// drops a vegetable every tenth of a second behind the tractor, one seed each: over a strip it
// grows and scores, over grass it stays squashed and the seed is wasted.
//
// Tunables chosen so that the first play is fair on a phone:
// - Speed 5 units/s (5.5 after one completed run, +10 % of the base per run). Strips are 2 to 10
//   units long (0.4 to 2 s under the tractor) with at least 1.3 units (0.26 s) of grass between
//   them; the camera shows some 30 units ahead, so a player sees each strip coming for 6 s.
// - A hold drops one vegetable every 7/60 s (kPlantRate): 8.6 a second at any frame rate, about
//   1.7 per unit of strip at speed 5 (the rate a 0.1 s rate counted in whole 60 Hz frames gave).
// - 30 points win the first play (1 more per completed run), and there are 36 seeds: the level is
//   lost on the 37th drop, and the drop that wins spends none, so a player has 7 seeds for the
//   grass. Holding only over the strips and letting go over the grass scores nearly every seed: a
//   perfectly timed player ends with 5 to 7 to spare on every field; one who lets go a tenth of a
//   second late wastes about a seed per strip over the 4 to 6 strips needed and still wins on
//   nearly every field. Holding all the time loses on the great majority of fields (about one in
//   eight is generous enough to win): the strips cover about half the ground, and 30 points need
//   some 18 units of strip, about 35 units of ground with three or more grass gaps of at least
//   1.3 units (2 drops) each, which eat the 7 spare seeds before the 30th point. Fewer points let a
//   long first strip (up to 17 drops) carry a player who never lets go; more seeds than points plus
//   7 do the same.
// - The objective grows by one point per completed run and the seeds with it (a fifth more than
//   the points); the ground speeds up by a tenth of its first speed per run, up to 8 units a
//   second, so later runs ask for tighter timing and never outrun a drop every 7/60 s.
// - Long-run difficulty (completed runs: speed, points to win, seeds):
//     0: 5, 30, 36     1: 5.5, 31, 37     5: 7.5, 35, 42     20: 8, 50, 60     100: 8, 130, 156
//   At 8 units a second a strip of 2 to 10 units passes in 0.25 to 1.25 s (2 to 10 drops); a
//   careful player still wins after 100 runs with 26 seeds for the grass, and holding all the
//   time still loses (the strips cover about half the ground).
// - The tractor's trigger is 0.4 units deep at the drop point, so "over a strip" is where the
//   vegetable lands.
// - Pools: 40 vegetables, more than the 37 drops a level can make (a tile keeps its vegetables
//   until it is laid again); 6 tiles, each of a look drawn at random, for the 4 on the ground;
//   8 strips per tile (a tile gets at most 5).
#include <algorithm>
#include <memory>

#include "content/field_scene_parts.h"
#include "content/level_ui.h"
#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "core/save/game_progress.h"
#include "input/hold_detector.h"
#include "minigames/plant/plant_field.h"
#include "minigames/plant/plant_player.h"
#include "minigames/plant/plant_tile_manager.h"
#include "platform/media/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/runtime.h"
#include "platform/tween/tweens.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_tweens.h"
#include "shared/object_pooling.h"
#include "shared/object_pooling_random_prefab.h"
#include "shared/player_choices.h"

namespace content {
namespace {

constexpr float kSpeed = 5;
constexpr int kObjectivePoints = 30;
constexpr float kObjectiveIncrement = 1;
constexpr int kSeeds = 36;
constexpr float kMaxSpeed = 8;              // units per second, reached after six completed runs
constexpr float kPlantRate = 7.0f / 60.0f;  // seconds between drops while holding
constexpr int kTileCopies = 6;
constexpr int kStripsPerTile = 8;
constexpr float kTileWidth = 14;
constexpr float kStripWidth = 5;
// Behind the camera: a tile is recycled once it is out of sight.
constexpr float kTileRemoveZ = -25;

// Completed runs of the objective being played (as the level manager will read them).
int CompletedRuns() {
    const auto& played = GameProgress::LastObjectivePlayedData;
    return played ? std::max(0, played->timesCompleted) : 0;
}

// Seeds for a level of 30 + runs points: a fifth more than the points (36 on the first play), so
// the spare seeds grow with the strips a level needs. Kept at 36 while the points grew, the
// level could not be won from the seventh run on. Counts beyond any real play are clamped.
int SeedsFor(int completedRuns) {
    const int runs = std::clamp(completedRuns, 0, 100000);
    const int points = kObjectivePoints + static_cast<int>(kObjectiveIncrement) * runs;
    return kSeeds * points / kObjectivePoints;
}

constexpr Vec4 kSky{0.62f, 0.82f, 0.96f, 1};
constexpr Vec4 kMeadow{0.40f, 0.66f, 0.30f, 1};
constexpr Vec4 kSoil{0.50f, 0.33f, 0.20f, 1};
constexpr Vec4 kRidge{0.40f, 0.26f, 0.15f, 1};
constexpr Vec4 kTractor{0.20f, 0.55f, 0.25f, 1};
constexpr Vec4 kTyre{0.15f, 0.15f, 0.16f, 1};
constexpr Vec4 kRim{0.95f, 0.80f, 0.20f, 1};
constexpr Vec4 kDust{0.70f, 0.55f, 0.38f, 1};
constexpr Vec4 kSeed{0.95f, 0.90f, 0.65f, 1};
constexpr Vec4 kLeaf{0.25f, 0.62f, 0.22f, 1};

// The three looks of a tile: the grass colour, what grows at its edges, and the shortest strip.
struct TileLook {
    const char* name;
    Vec4 grass;
    Vec4 edge;
    float minLineLenght;
};
constexpr TileLook kLooks[] = {
    {"MeadowTile", {0.47f, 0.74f, 0.33f, 1}, {0.95f, 0.85f, 0.30f, 1}, 0.2f},
    {"CloverTile", {0.40f, 0.70f, 0.36f, 1}, {0.95f, 0.55f, 0.75f, 1}, 0.3f},
    {"HedgeTile", {0.52f, 0.76f, 0.30f, 1}, {0.22f, 0.48f, 0.20f, 1}, 0.4f},
};

// A ploughed strip 10 units long at scale 1, from z 0 to 10, with its furrow ridges.
MeshHandle StripMesh() {
    Mesh m = Mesh::Box({kStripWidth, 0.08f, PLANT_LineManager::maxLineLenght}, kSoil);
    m = Mesh().Append(m, Translate({0, 0.04f, PLANT_LineManager::maxLineLenght / 2}));
    for (float x = -2.0f; x <= 2.01f; x += 1.0f)
        m.Append(Mesh::Box({0.3f, 0.12f, PLANT_LineManager::maxLineLenght}, kRidge),
                 Translate({x, 0.1f, PLANT_LineManager::maxLineLenght / 2}));
    return Meshes::Add(std::move(m.Named("PlantStrip")));
}

MeshHandle TileMesh(const TileLook& look) {
    Mesh m = Mesh().Append(Mesh::Plane({kTileWidth, PLANT_LineManager::tileLenght}, look.grass),
                           Translate({0, 0, PLANT_LineManager::tileLenght / 2}));
    for (float side : {-1.0f, 1.0f})
        for (float z = 1.5f; z < PLANT_LineManager::tileLenght; z += 3.5f)
            m.Append(Mesh::Sphere(0.45f, 6, 3, look.edge),
                     Translate({side * (kTileWidth / 2 - 1.2f), 0.3f, z}));
    return Meshes::Add(std::move(m.Named(std::string("Plant") + look.name)));
}

// The field behind the tractor, from the camera's side up to the first tile: the first tile
// look's grass and edge bushes, and a strip already planted, sprouts in its rows.
MeshHandle LeadInMesh() {
    constexpr float length = 24;
    const TileLook& look = kLooks[0];
    Mesh m = Mesh().Append(Mesh::Plane({kTileWidth, length}, look.grass),
                           Translate({0, 0, -length / 2}));
    for (float side : {-1.0f, 1.0f})
        for (float z = -length + 1.5f; z < 0; z += 3.5f)
            m.Append(Mesh::Sphere(0.45f, 6, 3, look.edge),
                     Translate({side * (kTileWidth / 2 - 1.2f), 0.3f, z}));
    const float from = -length + 1, to = -1.5f;
    m.Append(Mesh::Box({kStripWidth, 0.08f, to - from}, kSoil),
             Translate({0, 0.04f, (from + to) / 2}));
    for (float x = -2.0f; x <= 2.01f; x += 1.0f) {
        m.Append(Mesh::Box({0.3f, 0.12f, to - from}, kRidge),
                 Translate({x, 0.1f, (from + to) / 2}));
        for (float z = from + 0.8f; z < to; z += 1.6f)
            m.Append(Mesh::Cone(0.2f, 0.45f, 5, kLeaf), Translate({x, 0.16f, z}));
    }
    return Meshes::Add(std::move(m.Named("PlantLeadIn")));
}

platform::Template StripTemplate(MeshHandle mesh) {
    return {"FieldStrip", [mesh](SceneObject* parent) {
                SceneObject* strip = Runtime::Get().CreateObject("FieldStrip", parent);
                auto* trigger = strip->AddComponent<platform::BoxCollider>(
                    Vec3(0, 0.2f, PLANT_LineManager::maxLineLenght / 2),
                    Vec3(kStripWidth, 0.4f, PLANT_LineManager::maxLineLenght));
                trigger->isTrigger = true;
                MeshObject("Soil", strip, mesh, Vec3(0));
                strip->AddComponent<PLANT_Field>();
                return strip;
            }};
}

platform::Template TileTemplate(const TileLook& look, MeshHandle strip) {
    const MeshHandle ground = TileMesh(look);
    return {look.name, [look, ground, strip](SceneObject* parent) {
                Runtime& rt = Runtime::Get();
                SceneObject* tile = rt.CreateObject(look.name, parent);
                auto* trigger = tile->AddComponent<platform::BoxCollider>(
                    Vec3(0, 0.2f, PLANT_LineManager::tileLenght / 2),
                    Vec3(kTileWidth, 0.4f, PLANT_LineManager::tileLenght));
                trigger->isTrigger = true;
                MeshObject("Grass", tile, ground, Vec3(0));
                SceneObject* end = rt.CreateObject("EndTilePos", tile);
                end->transform().SetLocalPosition(Vec3(0, 0, PLANT_LineManager::tileLenght));
                auto* strips = tile->AddComponent<ObjectPooling>();
                strips->ObjectPrefab = StripTemplate(strip);
                strips->amountToPool = kStripsPerTile;
                auto* lines = tile->AddComponent<PLANT_LineManager>();
                lines->endTilePos = end;
                lines->minLineLenght = look.minLineLenght;
                return tile;
            }};
}

// A vegetable standing on its base at the origin, about 0.6 units tall at scale 1.
platform::Template VegetableTemplate(const char* name, Mesh mesh) {
    const MeshHandle handle = Meshes::Add(std::move(mesh.Named(std::string("Plant") + name)));
    return {name, [name, handle](SceneObject* parent) {
                SceneObject* v = Runtime::Get().CreateObject(name, parent);
                MeshObject("Mesh", v, handle, Vec3(0));
                return v;
            }};
}

std::vector<platform::Template> Vegetables() {
    Mesh carrot = Mesh().Append(Mesh::Cone(0.18f, 0.5f, 7, {0.95f, 0.50f, 0.12f, 1}),
                                Translate({0, 0.25f, 0}) * field::RotateX(180));
    carrot.Append(Mesh::Cone(0.12f, 0.3f, 5, kLeaf), Translate({0, 0.62f, 0}));
    Mesh cabbage =
        Mesh().Append(Mesh::Sphere(0.3f, 8, 4, {0.55f, 0.80f, 0.35f, 1}), Translate({0, 0.3f, 0}));
    cabbage.Append(Mesh::Sphere(0.2f, 6, 3, {0.75f, 0.90f, 0.55f, 1}), Translate({0, 0.45f, 0}));
    Mesh pumpkin = Mesh().Append(Mesh::Sphere(0.32f, 9, 4, {0.95f, 0.58f, 0.15f, 1}),
                                 Translate({0, 0.28f, 0}));
    pumpkin.Append(Mesh::Cylinder(0.05f, 0.15f, 5, kLeaf), Translate({0, 0.62f, 0}));
    return {VegetableTemplate("Carrot", std::move(carrot)),
            VegetableTemplate("Cabbage", std::move(cabbage)),
            VegetableTemplate("Pumpkin", std::move(pumpkin))};
}

// The tractor ahead of the drop point, with the planter behind it over the origin.
MeshHandle TractorMesh() {
    Mesh m;
    m.Append(Mesh::Box({1.4f, 0.9f, 2.4f}, kTractor), Translate({0, 1.0f, 2.4f}));
    m.Append(Mesh::Box({1.2f, 1.0f, 1.1f}, {0.75f, 0.90f, 0.98f, 1}), Translate({0, 1.9f, 1.9f}));
    for (float x : {-0.95f, 0.95f}) {
        m.Append(Mesh::Cylinder(0.75f, 0.45f, 12, kTyre),
                 Translate({x, 0.75f, 1.6f}) * field::RotateZ(90));
        m.Append(Mesh::Cylinder(0.35f, 0.47f, 8, kRim),
                 Translate({x, 0.75f, 1.6f}) * field::RotateZ(90));
        m.Append(Mesh::Cylinder(0.45f, 0.35f, 10, kTyre),
                 Translate({x, 0.45f, 3.3f}) * field::RotateZ(90));
    }
    m.Append(Mesh::Box({0.2f, 0.2f, 1.0f}, kTyre), Translate({0, 0.6f, 0.8f}));
    m.Append(Mesh::Box({1.6f, 0.5f, 0.5f}, {0.80f, 0.20f, 0.15f, 1}), Translate({0, 0.6f, 0.2f}));
    return Meshes::Add(std::move(m.Named("PlantTractor")));
}

void BuildTractor() {
    Runtime& rt = Runtime::Get();
    SceneObject* tractor = rt.CreateObject("Tractor");
    tractor->tag = "Player";
    auto* trigger =
        tractor->AddComponent<platform::BoxCollider>(Vec3(0, 0.5f, 0), Vec3(1, 1, 0.4f));
    trigger->isTrigger = true;
    MeshObject("Body", tractor, TractorMesh(), Vec3(0));
    SceneObject* spray = rt.CreateObject("SeedSpray", tractor);
    spray->transform().SetLocalPosition(Vec3(0, 0.4f, 0.1f));
    spray->transform().SetLocalEulerAngles(Vec3(110, 0, 0));
    auto* seeds = spray->AddComponent<platform::ParticleSystem>();
    seeds->main.playOnAwake = false;
    seeds->main.loop = true;
    seeds->main.duration = 1;
    seeds->main.startLifetime = platform::MinMaxFloat(0.2f, 0.35f);
    seeds->main.startSpeed = platform::MinMaxFloat(2, 3);
    seeds->main.startSize = platform::MinMaxFloat(0.05f, 0.09f);
    seeds->main.startColor = platform::MinMaxColor(kSeed);
    seeds->main.gravityModifier = 1;
    seeds->main.maxParticles = 60;
    seeds->emission.rateOverTime = 40;
    seeds->shape.radius = 0.3f;
    seeds->shape.angle = 20;

    // The dust puff stays at the drop point, outside the tractor, so the planting effects that
    // play while a finger is held leave it alone.
    SceneObject* dustObject = rt.CreateObject("PlantDust");
    dustObject->transform().SetPosition(Vec3(0, 0.1f, 0));
    dustObject->transform().SetEulerAngles(Vec3(-90, 0, 0));
    platform::ParticleSystem* dust = field::Puff(dustObject, kDust, 10, 2.5f, 0.3f);

    tractor->AddComponent<PLANT_PlayerVisuals>()->vegetablesPrefabs = Vegetables();
    auto* planter = tractor->AddComponent<PLANT_PlayerPlant>();
    planter->dustVFX = dust;
    planter->plantRate = kPlantRate;
    tractor->AddComponent<PLANT_PlayerVFXController>();
    tractor->AddComponent<PLANT_PlayerController>();
}
// A wasted seed shows as a miss: a red splash popping where it fell and a jolt of the seed
// counter, which flashes red (the jolt is left out with reduced motion). The splash is a mesh
// and the jolt a punch: neither draws from the game's random numbers.
class WastedSeedFeedback : public platform::Component {
  public:
    platform::Handle<SceneObject> splash;  // hidden until a seed is wasted

  protected:
    void OnCreate() override {
        SubscribeUntilDisable(PLANT_PlayerPlant::OnSeedWasted, &WastedSeedFeedback::Wasted);
    }

  private:
    void Wasted(Vec3 at) {
        if (SceneObject* s = splash.get()) {
            platform::tween::KillTweens(s, false);
            s->SetActive(true);
            s->transform().SetPosition(at + Vec3(0, 0.1f, 0));
            s->transform().SetLocalScale(Vec3(0.3f));
            platform::Handle<SceneObject> keep(s);
            platform::tween::Sequence pop = platform::tween::NewSequence();
            pop.Append(platform::tween::Scale(s, Vec3(1), 0.12f));
            pop.Append(platform::tween::Scale(s, Vec3(0), 0.2f));
            pop.OnComplete([keep] {
                   if (SceneObject* o = keep.get()) o->SetActive(false);
               })
                .SetTarget(s);
        }
        UIManager* ui = UIManager::Instance.get();
        platform::Text* counter = ui ? ui->ammoText.get() : nullptr;
        if (!counter) return;
        platform::tween::KillTweens(counter, true);
        counter->color = kMissRed;
        platform::ui::ColorTo(counter, Vec4(1), 0.4f);
        if (PlayerChoices::ReducedMotion()) return;
        platform::tween::KillTweens(counter->gameObject(), true);
        platform::tween::PunchPosition(counter->gameObject(), Vec3(16, 0, 0), 0.3f, 10, 0.5f);
    }
    static constexpr Vec4 kMissRed{0.95f, 0.25f, 0.22f, 1};
};

}  // namespace

void BuildPlantScene() {
    Runtime& rt = Runtime::Get();
    field::FieldCamera(Vec3(0, 7.5f, -8), 30, kSky);
    field::Meadow(kMeadow, kTileWidth / 2);
    field::Underlay(kSoil, kTileWidth / 2);
    field::LeadIn(LeadInMesh(), kSpeed);

    SceneObject* spawn = rt.CreateObject("SpawnPoint");
    LevelRules rules;
    rules.objectivePoints = kObjectivePoints;
    rules.objectiveIncrement = kObjectiveIncrement;
    rules.maxAmmo = SeedsFor(CompletedRuns());
    AddLevelManager(spawn, rules);

    // Before the tractor, so it sees a hold from its first frame on.
    rt.CreateObject("HoldDetector")->AddComponent<HoldDetector>();
    BuildTractor();

    SceneObject* removeAt = rt.CreateObject("TileRemovePos");
    removeAt->transform().SetPosition(Vec3(0, 0, kTileRemoveZ));
    SceneObject* ground = rt.CreateObject("TileManager");
    auto* tilePool = ground->AddComponent<ObjectPoolingRandomPrefab>();
    const MeshHandle strip = StripMesh();
    for (const TileLook& look : kLooks)
        tilePool->ObjectPrefabs.push_back(TileTemplate(look, strip));
    tilePool->amountToPool = kTileCopies;
    auto* tiles = ground->AddComponent<PLANT_TileManager>();
    tiles->tileRemovePos = removeAt;
    tiles->speed = kSpeed;
    tiles->maxSpeed = kMaxSpeed;

    LevelUIOptions options;
    options.praiseTexts = {"praise.sprouting", "praise.green_thumb", "praise.on_the_row",
                           "praise.great", "praise.growing_nicely"};
    options.winTexts = {"win.field_planted", "win.well_done", "win.master_gardener"};
    options.goodsLossLine = "loss.out_of_seeds";
    options.goodsAreSeeds = true;
    options.ammoPicture = true;  // the seed counter shows a seed
    BuildLevelUI(options);
    // The wasted seed's red splash, moved to where each wasted seed falls.
    SceneObject* miss = Runtime::Get().CreateObject("WastedSeedFeedback");
    SceneObject* splash =
        MeshObject("WastedSeedSplash", miss,
                   Meshes::Add(platform::Mesh::Sphere(0.45f, 8, 4, {0.92f, 0.20f, 0.18f, 1})
                                   .Named("WastedSeedSplash")),
                   Vec3(0));
    splash->SetActive(false);
    miss->AddComponent<WastedSeedFeedback>()->splash = splash;
}

}  // namespace content
