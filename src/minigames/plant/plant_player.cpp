#include "minigames/plant/plant_player.h"

#include <algorithm>

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "input/hold_detector.h"
#include "minigames/plant/plant_field.h"
#include "platform/physics/collider.h"
#include "platform/time.h"
#include "shared/object_pooling.h"

namespace {
bool LevelRunning() {
    const LevelManager* level = LevelManager::Instance.get();
    return level && level->LevelState() == LevelState::levelStarted;
}
}  // namespace

platform::Template PLANT_PlayerVisuals::SelectVegetablePrefab() const {
    const int n = LevelManager::timesLevelCompleted;
    const int k = n - 3 * (n / 3);
    if (k < 0 || static_cast<size_t>(k) >= vegetablesPrefabs.size()) return {};
    return vegetablesPrefabs[static_cast<size_t>(k)];
}

void PLANT_PlayerPlant::OnCreate() {
    visuals = GetComponent<PLANT_PlayerVisuals>();
    SubscribeUntilDisable(UIManager::OnLevelStarted, &PLANT_PlayerPlant::SetUpPlants);
    SubscribeUntilDisable(UIManager::OnLevelReset, &PLANT_PlayerPlant::ResetPlanting);
    SubscribeUntilDisable(HoldDetector::OnHoldStarted, &PLANT_PlayerPlant::PlayerHolding);
    SubscribeUntilDisable(HoldDetector::OnHoldRealeased, &PLANT_PlayerPlant::PlayerRelease);
}

// The pool is made once, at the first start. A later start (after a retry) keeps it: vegetables
// still lying on tiles that wait hidden in the tile pool belong to it and go back to it when
// their tile is laid again; a fresh pool would leave them standing on the new ground.
void PLANT_PlayerPlant::SetUpPlants() {
    if (plantPool) return;
    auto* pool = gameObject()->AddComponent<ObjectPooling>();
    plantPool = pool;
    if (visuals) pool->ObjectPrefab = visuals->objectToPlant;
    // One vegetable a seed (a tile keeps its vegetables until it is laid again, and a level that
    // grew its seeds with its runs would otherwise run dry and stop spending seeds), within bounds.
    const LevelManager* level = LevelManager::Instance.get();
    const int seeds = level ? level->currentPlayerAmmo() + 1 : 0;
    pool->amountToPool = std::clamp(seeds, kVegetablesInPool, kMostVegetablesInPool);
    pool->Spawn();
    // Each vegetable gets its one PLANT_Flowers record now, with its full scale, so that a drop
    // only re-arms it and planting allocates nothing.
    for (const auto& v : pool->Objects())
        if (v && !v->GetComponent<PLANT_Flowers>()) v->AddComponent<PLANT_Flowers>();
}

void PLANT_PlayerPlant::ResetPlanting() {
    playerOverField = false;
    holding = false;
    lastPlant = 0;
    tileRef.reset();
}

void PLANT_PlayerPlant::OnUpdate() {
    if (LevelRunning() && holding) Plant();
    lastPlant += platform::Time::deltaTime();
    if (!holding && lastPlant > plantRate) lastPlant = plantRate;
}

void PLANT_PlayerPlant::Plant() {
    // A millionth of a second of slack: a rate of a whole number of frames (7/60 s at 60 Hz)
    // drops on that frame despite rounding.
    constexpr float kSlack = 1e-6f;
    if (!LevelRunning() || lastPlant + kSlack < plantRate) return;
    // The rest carries over. A frame never lasts a whole plantRate more (frames are at most
    // 0.1 s), and should one, the drops do not pile up.
    lastPlant = std::clamp(lastPlant - plantRate, 0.0f, plantRate);
    platform::SceneObject* tile = tileRef.get();
    platform::SceneObject* vegetable = plantPool && tile ? plantPool->GetObject() : nullptr;
    if (!vegetable) return;
    vegetable->SetActive(true);
    const platform::Vec3 at = transform().position();
    vegetable->transform().SetPosition({at.x, tile->transform().position().y, at.z});
    vegetable->transform().SetParent(tile, true);
    // One record per vegetable for life, attached when the pool was made (recording the full
    // scale); each drop squashes it again.
    PLANT_Flowers* flowers = vegetable->GetComponent<PLANT_Flowers>();
    if (flowers)
        flowers->Squash();
    else
        flowers = vegetable->AddComponent<PLANT_Flowers>();
    flowers->SetTileRef(tile);
    LevelManager* level = LevelManager::Instance.get();
    if (playerOverField) {
        if (dustVFX) dustVFX->Play();
        flowers->Grow();
        level->UpdatePlayerPoints();
    } else {
        OnSeedWasted.Raise(vegetable->transform().position());
    }
    // The drop that wins the level spends no seed, so a win with the last seed is not turned
    // into a loss by running out.
    if (!level->IsLevelFinished()) level->ReduceAmmo();
}

void PLANT_PlayerPlant::OnTriggerEnter(platform::Collider& other) {
    platform::SceneObject* body = other.gameObject();
    if (body->GetComponent<PLANT_Field>()) {
        if (playerOverField) playerAlreadyOverField = true;
        playerOverField = true;
    }
    if (body->GetComponent<PLANT_LineManager>()) tileRef = body;
}

void PLANT_PlayerPlant::OnTriggerExit(platform::Collider& other) {
    if (!other.gameObject()->GetComponent<PLANT_Field>()) return;
    if (playerAlreadyOverField)
        playerAlreadyOverField = false;
    else
        playerOverField = false;
}

void PLANT_PlayerVFXController::OnCreate() {
    for (platform::ParticleSystem* ps : GetComponentsInChildren<platform::ParticleSystem>(true))
        vfxs.emplace_back(ps);
    SubscribeUntilDisable(HoldDetector::OnHoldStarted, &PLANT_PlayerVFXController::PlayPlantingVFX);
    SubscribeUntilDisable(HoldDetector::OnHoldRealeased,
                          &PLANT_PlayerVFXController::StopPlantingVFX);
    SubscribeUntilDisable(UIManager::OnLevelFinished, &PLANT_PlayerVFXController::ResetVFX);
}

void PLANT_PlayerVFXController::PlayPlantingVFX() {
    for (const auto& h : vfxs)
        if (platform::ParticleSystem* ps = h.get()) ps->Play();
}

void PLANT_PlayerVFXController::StopPlantingVFX() {
    for (const auto& h : vfxs)
        if (platform::ParticleSystem* ps = h.get()) ps->Stop();
}

void PLANT_PlayerController::OnCreate() {
    SubscribeUntilDisable(UIManager::OnLevelReset, &PLANT_PlayerController::ResetPlayer);
}

void PLANT_PlayerController::ResetPlayer() {
    transform().SetPosition(platform::Vec3(0));
}
