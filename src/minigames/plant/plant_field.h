// Plant: the ground's pieces. PLANT_Field marks a ploughed strip (a body with a trigger volume);
// PLANT_LineManager lays a tile's strips end to end with grass gaps between them and keeps the
// vegetables dropped on the tile; PLANT_Flowers is the record on a dropped vegetable: squashed
// when it lands, grown back to its full size when it lands on a strip.
//
// Strip positions are local to the tile, along its z axis from its origin; a strip template is
// maxLineLenght long along z at scale 1.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/media/material.h"
#include "platform/media/mesh_renderer.h"
#include "platform/scene_object.h"

class ObjectPooling;
class PLANT_Flowers;

class PLANT_Field : public platform::Component {};

class PLANT_LineManager : public platform::Component {
  public:
    // Shared by every tile.
    static constexpr float lineOffset = 1.3f;   // gap between consecutive strips along z
    static constexpr float maxLineLenght = 10;  // length of a strip at full scale
    static constexpr float tileLenght = 20;     // length the strips are generated over

    // Tunables.
    platform::Handle<platform::SceneObject> endTilePos;  // the far end of the tile
    float minLineLenght = 0.2f;  // shortest strip, as a fraction of maxLineLenght

    // The strip pool on the tile's own object, found at creation.
    platform::Handle<ObjectPooling> linePool;
    std::vector<platform::Handle<PLANT_Field>> lines;      // strips placed on the tile
    std::vector<platform::Handle<PLANT_Flowers>> flowers;  // vegetables dropped on the tile
    platform::Vec3 lastLinePos{0};  // tile-local position where the next strip starts

    // Places strips from lastLinePos on until the tile's length is filled.
    void GenerateNewLines();
    // Gives back the strips and the vegetables, then places new strips from the tile's origin.
    void ResetTile();
    void AddFlowers(PLANT_Flowers* f);

  protected:
    void OnCreate() override;
};

class PLANT_Flowers : public platform::Component {
  public:
    // Tunables.
    float failScale = 0.03f;     // a dropped vegetable's local y scale is ten times this
    float timeForGrowth = 0.6f;  // seconds of the growth back to full size

    platform::Handle<platform::SceneObject> tileRef;  // the tile the vegetable was dropped on
    platform::Vec3 initialScale{1};                   // the full local scale

    // Records the current local scale as the full one and squashes the local y scale.
    void SetInitialScale();
    // Squashes the vegetable again, keeping the full scale recorded at its first drop (a
    // vegetable carries one record for life, re-armed at each drop).
    void Squash();
    // Grows back to initialScale over timeForGrowth.
    void Grow();
    // The vegetable now lies on tile `g`, which lists this record.
    void SetTileRef(platform::SceneObject* g);
    // Gives the vegetable back to the tractor's planting pool, unless it has been dropped on
    // another tile since `from` listed it.
    void ResetFLower(const platform::SceneObject* from = nullptr);

  protected:
    void OnCreate() override { SetInitialScale(); }

  private:
    // With colour-safe judgement a squashed (wasted) vegetable is drawn dark, so it reads by
    // brightness on the grass as well as by its shape; a grown one has its own materials.
    void Shade(bool wasted);
    std::vector<std::pair<platform::Handle<platform::MeshRenderer>,
                          std::vector<platform::MaterialHandle>>>
        ownMaterials_;  // noted at the first shading
    bool shaded_ = false;
};
