/*
 * Keeps the truck's items in two lists and decides from them when the goods have run out.
 * SpawnBottles fills `packages`, Shoot moves the picked item to `thrown_`, and RemoveBottle takes
 * it out and destroys it when its flight ends, so an item is in at most one list at a time. The
 * calls arrive through events from the aim component, the flights and the level UI. OnStart has to
 * set packagesToDeliver before the start event loads the truck.
 */
#include "minigames/delivery/player_shooting.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "minigames/delivery/bottle_follow_path.h"
#include "minigames/delivery/player_aim.h"
#include "minigames/delivery/player_visuals.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/scene_object.h"
#include "platform/ui/graphic.h"

void CrossRoad_PlayerShooting::OnCreate() {
    thrown_.reserve(64);  // more items than a truck carries: a throw never allocates
    playerAim = GetComponent<CrossRoad_PlayerAim>();
    visuals = GetComponent<CR_PlayerVisuals>();
    if (CrossRoad_PlayerAim* aim = playerAim.get())
        SubscribeUntilDestroy(aim->OnShooting, &CrossRoad_PlayerShooting::Shoot);
    SubscribeUntilDisable(CR_Bottle_FollowPath::OnPathCompleted,
                          &CrossRoad_PlayerShooting::RemoveBottle);
    SubscribeUntilDisable(UIManager::OnLevelReset, &CrossRoad_PlayerShooting::ResetBottles);
    SubscribeUntilDisable(UIManager::OnLevelStarted, &CrossRoad_PlayerShooting::SpawnBottles);
}

void CrossRoad_PlayerShooting::OnStart() {
    const LevelManager* level = LevelManager::Instance.get();
    // An objective of 5 with 3 spare items loads 8; without a level manager just the spares are
    // loaded.
    packagesToDeliver = (level ? level->ObjectivePoints : 0) + packagesCanMiss;
}

void CrossRoad_PlayerShooting::OnUpdate() {
    // The level's counter says how many items are left to throw (hidden when none are loaded).
    const int left = static_cast<int>(packages.size());
    if (left == shownLeft_) return;
    UIManager* ui = UIManager::Instance.get();
    platform::Text* counter = ui ? ui->ammoText.get() : nullptr;
    if (!counter) return;
    // Noted only once the counter was found, so a UI that appears late is still filled in on a
    // later frame. The initial -1 differs from 0, so an empty truck hides the counter too.
    shownLeft_ = left;
    counter->gameObject()->SetActive(left > 0);
    if (left > 0) counter->text = "x" + std::to_string(left);
}

platform::SceneObject* CrossRoad_PlayerShooting::SelectBottleToShot() {
    // Items destroyed behind the truck's back are no longer carried.
    std::erase_if(packages, [](const platform::Handle<platform::SceneObject>& p) { return !p; });
    if (packages.empty()) return nullptr;
    const int index = platform::Random::Range(0, static_cast<int>(packages.size()));
    // The pick stays in `packages` until Shoot, so a cancelled aim costs no item.
    bottleToShot = packages[static_cast<size_t>(index)];
    return bottleToShot.get();
}

void CrossRoad_PlayerShooting::Shoot(const std::vector<platform::Vec3>& linePositions) {
    platform::SceneObject* item = bottleToShot.get();
    if (!item) return;
    // bottleToShot still names the item after a throw, so being in `packages` is what shows it can
    // be thrown; a second call for the same item stops here.
    auto carried =
        std::find(packages.begin(), packages.end(), platform::Handle<platform::SceneObject>(item));
    if (carried == packages.end()) return;  // thrown already
    CR_Bottle_FollowPath* flight = item->GetComponent<CR_Bottle_FollowPath>();
    packages.erase(carried);
    // Listed as in flight before the flight begins, so that RemoveBottle recognises it whenever
    // the path completes.
    thrown_.emplace_back(item);
    if (flight) flight->FollowThePath(linePositions, shotTime);
    char line[64];
    std::snprintf(line, sizeof line, "BOTTLE REMOVED, left: %d", static_cast<int>(packages.size()));
    platform::Log::Info(line);
}

void CrossRoad_PlayerShooting::RemoveBottle(platform::SceneObject* bottle, bool isDelivered) {
    auto flying =
        std::find(thrown_.begin(), thrown_.end(), platform::Handle<platform::SceneObject>(bottle));
    if (flying == thrown_.end()) return;  // not one of this truck's throws
    thrown_.erase(flying);
    LevelManager* level = LevelManager::Instance.get();
    // Health goes first: if this loss already finishes the level, the IsLevelFinished check below
    // keeps it from being ended a second time.
    if (!isDelivered && level) level->LooseHealth();
    // Out of goods: lost, unless the objective was reached. An item still in the air may yet
    // score, so the end waits for the last flight.
    if (packages.empty() && thrown_.empty() && level && !level->IsLevelFinished())
        level->ForceLevelFinish();
    platform::Destroy(bottle);
}

platform::Vec3 CrossRoad_PlayerShooting::SpawnPoint() const {
    const platform::SceneObject* areas = SpawnsByUpgradeLevel.get();
    const int k = CR_PlayerVisuals::TruckUpgradeLevel();
    // An upgrade level with no matching child falls back to the truck's own position, and a child
    // without a collider to that child's position.
    if (!areas || k < 0 || k >= areas->transform().childCount()) return transform().position();
    const platform::Collider* box =
        areas->transform().GetChildObject(k)->GetComponent<platform::Collider>();
    if (!box) return areas->transform().GetChildObject(k)->transform().position();
    const platform::Bounds b = box->bounds();
    const platform::Vec3 lo = b.min(), hi = b.max();
    // Drawn one by one into locals because C++ does not fix the order in which call arguments are
    // evaluated; this way x, y and z take their values from the random sequence in a known order.
    const float x = platform::Random::Range(lo.x, hi.x);
    const float y = platform::Random::Range(lo.y, hi.y);
    const float z = platform::Random::Range(lo.z, hi.z);
    return platform::Vec3(x, y, z);
}

void CrossRoad_PlayerShooting::SpawnBottles() {
    const CR_PlayerVisuals* look = visuals.get();
    if (!look || !look->objectToDeliver) {
        platform::Log::Warning("CrossRoad_PlayerShooting: nothing to deliver for this objective");
        return;
    }
    packages.reserve(static_cast<size_t>(std::max(0, packagesToDeliver)));
    thrown_.reserve(static_cast<size_t>(std::max(0, packagesToDeliver)));
    for (int32_t i = 0; i < packagesToDeliver; ++i) {
        platform::SceneObject* item =
            platform::Runtime::Get().Spawn(look->objectToDeliver, nullptr, SpawnPoint());
        // A failed spawn is left out, so the load and the counter follow the items that exist, not
        // packagesToDeliver.
        if (!item) continue;
        item->transform().SetParent(gameObject(), true);
        packages.emplace_back(item);
    }
}

// The lists must stay filled until the check on bottleToShot, which would otherwise destroy a
// listed item a second time. Clearing `thrown_` also makes RemoveBottle ignore a path that
// completes afterwards for one of these items, so it costs no health.
void CrossRoad_PlayerShooting::ResetBottles() {
    for (const auto& p : packages)
        if (platform::SceneObject* item = p.get()) platform::Destroy(item);
    for (const auto& p : thrown_)
        if (platform::SceneObject* item = p.get()) platform::Destroy(item);
    // The item last picked is one of the two lists unless it was lost some other way.
    if (platform::SceneObject* item = bottleToShot.get();
        item && std::find(packages.begin(), packages.end(), bottleToShot) == packages.end() &&
        std::find(thrown_.begin(), thrown_.end(), bottleToShot) == thrown_.end())
        platform::Destroy(item);
    bottleToShot.reset();
    packages.clear();
    thrown_.clear();
}
