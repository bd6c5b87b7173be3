// The farm's buildings, one row each: the building kind with its models, its objective (the run
// of levels it offers, read from the level table), its world objective panel with the sale tag,
// and its purchase and growth effects.
#pragma once
#include <span>
#include <vector>

#include "content/badges.h"
#include "content/content_kit.h"
#include "content/home_kit.h"

class GameplayObjective;
class HomeBuilding;

namespace content::home {

// The shared looks a building's models are drawn with.
struct BuildingStock {
    MeshHandle wheatPlot;
    MeshHandle vegetablePlots[3];  // carrots, radishes, lettuces
    MaterialHandle locked;         // the grey wash of a building not bought yet
    MaterialHandle owned;          // the building's own untinted material
};

struct BuildingRow {
    const char* name;        // the object's name: the save's key, never changed
    const char* playerName;  // the name a player reads
    const char* objective;   // the objective's name: its record in the progress store
    const Badge* icon;       // the objective's icon on the level screens
    // Whether its run ends with the delivery (the level the delivery truck plays).
    bool delivers;
    bool owned;       // owned on a fresh farm
    int rewardCoins;  // paid for a completed run
    Vec3 position;    // world position of the building's centre
    Vec4 color;       // the level progress bar's fill on the level screens
    // Adds the building's kind and its models to `o`; then `addObjective` adds its objective.
    HomeBuilding* (*dress)(SceneObject* o, const BuildingStock& stock);
    GameplayObjective* (*addObjective)(SceneObject* o);
};

// The farm's buildings, in the order they are made (the save lists them in this order).
std::span<const BuildingRow> BuildingRows();

// A building's run, derived from the level table: its own levels (the rows played at it), then
// the delivery if it delivers. A building with no level yet has nothing to play ("coming soon")
// and keeps a run of one placeholder level with the delivery after it, as its save record holds.
struct BuildingRun {
    std::vector<int> levelScenes;  // level-scene numbers; empty: not playable yet
    int length = 0;                // levels in the run (its pictures)
    int deliveryPosition = 0;      // index of the delivery in the run; 0 when it has none
};
BuildingRun RunOf(const BuildingRow& row);

// Makes every building under `farm`.
void Buildings(SceneObject* farm);

}  // namespace content::home
