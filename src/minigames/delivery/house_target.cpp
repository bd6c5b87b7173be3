#include "minigames/delivery/house_target.h"

#include "core/level/level_manager.h"
#include "core/level/ui_manager.h"
#include "minigames/delivery/bottle_collision_handler.h"
#include "platform/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/graphic.h"
#include "shared/player_choices.h"
#include "shared/spawner.h"

namespace {
constexpr platform::Vec4 kWhite{1, 1, 1, 1};
constexpr platform::Vec4 kDelivered{0, 1, 0, 1};
}  // namespace

void CR_HouseTarget::OnCreate() {
    isVisited = false;
    isdelivered = false;
    spawner = GetComponent<Spawner>();
    // The marker lives on the level UI, under its first child, drawn beneath the rest of the UI.
    UIManager* ui = UIManager::Instance.get();
    platform::SceneObject* uiObject = ui ? ui->gameObject() : nullptr;
    if (!TargetImagePrefab || !uiObject || uiObject->transform().childCount() == 0) return;
    platform::SceneObject* layer = uiObject->transform().GetChildObject(0);
    platform::SceneObject* copy = platform::Runtime::Get().Spawn(TargetImagePrefab, layer);
    if (!copy) return;
    targetImage = copy->GetComponentInChildren<platform::Image>(true);
    if (platform::Image* image = targetImage.get()) markerSprite = image->picture;
    copy->SetActive(false);
}

void CR_HouseTarget::OnEnable() {
    // A house on a tile given back to the pool hears nothing until the tile is laid again.
    SubscribeUntilDisable(CR_Bottle_CollisionHandler::OnHouseHit, &CR_HouseTarget::BottleDelivered);
    SubscribeUntilDisable(UIManager::OnLevelReset, &CR_HouseTarget::ResetHouseTarget);
}

void CR_HouseTarget::OnDisable() {
    // A house taken off the road (its tile given back to the pool) takes its marker with it.
    if (platform::Image* image = targetImage.get(); image && !image->gameObject()->destroyed())
        image->gameObject()->SetActive(false);
}

void CR_HouseTarget::OnDestroy() {
    // The marker belongs to this house even though it sits on the level UI.
    if (platform::Image* image = targetImage.get()) platform::Destroy(image->gameObject());
}

void CR_HouseTarget::OnTriggerEnter(platform::Collider& other) {
    if (isVisited || other.gameObject()->tag != "Player") return;
    isVisited = true;
    if (platform::Image* image = targetImage.get()) image->gameObject()->SetActive(true);
}

void CR_HouseTarget::OnUpdate() {
    if (!isVisited) return;
    platform::Image* image = targetImage.get();
    platform::Camera* cam = platform::Camera::main();
    if (!image || !cam) return;
    const platform::Vec3 anchor =
        TargetImagePos ? TargetImagePos->transform().position() : transform().position();
    const platform::Vec3 screen = cam->WorldToScreenPoint(anchor);
    // A house behind the camera has no screen point (the projection would mirror it onto the
    // screen): its marker waits off screen.
    if (screen.z > 0)
        image->transform().SetPosition(platform::Vec3(screen.x, screen.y, 0));
    else
        image->transform().SetPosition(platform::Vec3(-10000, -10000, 0));
    if (isdelivered) {
        image->color = kDelivered;
        image->picture =
            deliveredSprite && PlayerChoices::ColourSafe() ? deliveredSprite : markerSprite;
    }
}

void CR_HouseTarget::BottleDelivered(platform::SceneObject* house) {
    if (house != gameObject() || isdelivered) return;
    isdelivered = true;
    if (LevelManager* level = LevelManager::Instance.get()) level->UpdatePlayerPoints();
    if (Spawner* s = spawner.get()) s->Spawn();
}

void CR_HouseTarget::ResetHouseTarget() {
    isVisited = false;
    isdelivered = false;
    if (platform::Image* image = targetImage.get()) {
        image->color = kWhite;
        image->picture = markerSprite;
        image->gameObject()->SetActive(false);
    }
    if (Spawner* s = spawner.get()) s->DeSpawnAll();
}
