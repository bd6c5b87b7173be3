/*
 * Lays random strips along a ground tile, and squashes, shades, regrows and gives back the
 * vegetables dropped there. A drop squashes the vegetable, then SetTileRef enters it in the tile's
 * list, and Grow follows if it landed on a strip. When the tile is laid again, ResetTile returns
 * strips and vegetables to their pools before new strips are placed. An earlier tile can still
 * list a vegetable, so its tileRef decides which tile may give it back.
 */
#include "minigames/plant/plant_field.h"

#include "core/level/level_manager.h"
#include "minigames/plant/plant_player.h"
#include "platform/media/material.h"
#include "platform/media/mesh_renderer.h"
#include "platform/random.h"
#include "platform/tween/tween.h"
#include "shared/object_pooling.h"
#include "shared/player_choices.h"

namespace {
// Room reserved per tile so that laying strips and dropping vegetables never allocates: a tile
// gets a handful of strips (the filled length roughly doubles each pass) and never more
// vegetables than the planting pool holds.
constexpr size_t kStripsPerTile = 16;
constexpr size_t kFlowersPerTile = 40;
}  // namespace

void PLANT_LineManager::OnCreate() {
    linePool = GetComponent<ObjectPooling>();
    lines.reserve(kStripsPerTile);
    flowers.reserve(kFlowersPerTile);
}

void PLANT_LineManager::GenerateNewLines() {
    float filled = 0;
    // filled adds up the successive lastLinePos.z values, so it runs ahead of the next strip's
    // position. Drawing a strip of scale 0.5, a gap and another such strip puts the first at 0
    // (lastLinePos.z 6.3, filled 6.3), the gap moves them to 7.6 and 13.9, and the second strip
    // lies at 7.6 and ends the loop with filled at 34.1.
    while (filled < tileLenght) {
        const float r = platform::Random::Value();
        if (r <= 0.5f) {
            platform::SceneObject* strip = linePool ? linePool->GetObject() : nullptr;
            if (strip) {
                strip->SetActive(true);
                strip->transform().SetParent(gameObject(), true);
                strip->transform().SetLocalPosition(lastLinePos);
                const float s = platform::Random::Range(minLineLenght, 1.0f);
                strip->transform().SetLocalScale(platform::Vec3(1, 1, s));
                lines.emplace_back(strip->GetComponent<PLANT_Field>());
                lastLinePos.z = filled + s * maxLineLenght + lineOffset;
            }
        } else {
            lastLinePos.z = filled + lineOffset;
        }
        // An exhausted pool on the first pass leaves lastLinePos at 0: the next gap moves on.
        filled += lastLinePos.z;
    }
}

void PLANT_LineManager::ResetTile() {
    for (const auto& line : lines)
        if (line && linePool) linePool->ReturnObject(line->gameObject());
    for (const auto& f : flowers)
        if (f) f->ResetFLower(gameObject());
    lines.clear();
    flowers.clear();
    // GenerateNewLines continues from lastLinePos, so it has to be back at the tile's origin
    // first.
    lastLinePos = platform::Vec3(0);
    GenerateNewLines();
}

void PLANT_LineManager::AddFlowers(PLANT_Flowers* f) {
    flowers.emplace_back(f);
}

void PLANT_Flowers::SetInitialScale() {
    // The full scale must be read before Squash, which overwrites its y part.
    initialScale = transform().localScale();
    Squash();
}

void PLANT_Flowers::Squash() {
    // A growth still running would overwrite the squashed y scale, which is 0.3 at the default
    // failScale.
    platform::tween::KillTweens(gameObject());
    platform::Vec3 s = transform().localScale();
    s.y = failScale * 10;
    transform().SetLocalScale(s);
    Shade(PlayerChoices::ColourSafe());
}

void PLANT_Flowers::Shade(bool wasted) {
    if (wasted == shaded_) return;
    // The list is filled before the dark material first goes on, so it holds the vegetable's own
    // materials to put back later.
    if (ownMaterials_.empty())
        for (platform::MeshRenderer* r : GetComponentsInChildren<platform::MeshRenderer>(true))
            ownMaterials_.emplace_back(r, r->sharedMaterials());
    platform::MaterialHandle dark = platform::Materials::Find("PlantWastedColourSafe");
    if (!dark)
        dark = platform::Materials::Add(platform::Material::Colored(
            "PlantWastedColourSafe", platform::Vec4(0.22f, 0.22f, 0.22f, 1)));
    for (auto& [renderer, own] : ownMaterials_)
        if (platform::MeshRenderer* r = renderer.get())
            r->SetMaterials(wasted ? std::vector<platform::MaterialHandle>{dark} : own);
    shaded_ = wasted;
}

void PLANT_Flowers::Grow() {
    Shade(false);
    platform::tween::Scale(gameObject(), initialScale, timeForGrowth).SetLink(this);
}

void PLANT_Flowers::SetTileRef(platform::SceneObject* g) {
    tileRef = g;
    if (!g) return;
    if (PLANT_LineManager* tile = g->GetComponent<PLANT_LineManager>()) tile->AddFlowers(this);
}

void PLANT_Flowers::ResetFLower(const platform::SceneObject* from) {
    if (from && tileRef.get() != from) return;  // lies on another tile now
    LevelManager* level = LevelManager::Instance.get();
    platform::SceneObject* player = level ? level->playerRef() : nullptr;
    PLANT_PlayerPlant* plant = player ? player->GetComponent<PLANT_PlayerPlant>() : nullptr;
    if (plant && plant->plantPool) plant->plantPool->ReturnObject(gameObject());
}
