// The farm's low-poly models and the palette they share with the level scenes. Every model is
// built in code from the mesh shapes, coloured per vertex (materials only tint them: the farm's
// "owned" materials are white, its "locked" material a grey wash), centred on x/z with its
// ground at y = 0 unless a function says otherwise. Units: world units (about a metre).
#pragma once
#include "platform/math.h"
#include "platform/media/mesh.h"

namespace content::look {

using platform::Mesh;
using platform::Vec3;
using platform::Vec4;

// One palette for the farm and the levels' surroundings.
inline constexpr Vec4 kSky{0.56f, 0.80f, 0.95f, 1};
inline constexpr Vec4 kGrass{0.47f, 0.76f, 0.34f, 1};
inline constexpr Vec4 kGrassDark{0.38f, 0.66f, 0.28f, 1};
inline constexpr Vec4 kGrassLight{0.56f, 0.82f, 0.40f, 1};
inline constexpr Vec4 kDirt{0.72f, 0.56f, 0.38f, 1};
inline constexpr Vec4 kSoil{0.42f, 0.29f, 0.19f, 1};
inline constexpr Vec4 kSoilDark{0.30f, 0.20f, 0.13f, 1};
inline constexpr Vec4 kWheat{0.96f, 0.80f, 0.30f, 1};
inline constexpr Vec4 kWheatDark{0.84f, 0.64f, 0.20f, 1};
inline constexpr Vec4 kLeaf{0.30f, 0.62f, 0.24f, 1};
inline constexpr Vec4 kLeafLight{0.50f, 0.78f, 0.30f, 1};
inline constexpr Vec4 kWood{0.62f, 0.42f, 0.25f, 1};
inline constexpr Vec4 kWoodDark{0.45f, 0.30f, 0.18f, 1};
inline constexpr Vec4 kBarnRed{0.78f, 0.20f, 0.16f, 1};
inline constexpr Vec4 kRoofGrey{0.40f, 0.42f, 0.46f, 1};
inline constexpr Vec4 kWhite{0.96f, 0.95f, 0.92f, 1};
inline constexpr Vec4 kCheese{1.0f, 0.80f, 0.22f, 1};
inline constexpr Vec4 kBlueRoof{0.26f, 0.48f, 0.74f, 1};
inline constexpr Vec4 kMetal{0.74f, 0.77f, 0.80f, 1};
inline constexpr Vec4 kWater{0.30f, 0.62f, 0.86f, 1};
inline constexpr Vec4 kTyre{0.16f, 0.16f, 0.18f, 1};
inline constexpr Vec4 kApple{0.86f, 0.16f, 0.14f, 1};
inline constexpr Vec4 kStone{0.62f, 0.62f, 0.64f, 1};

// Farm buildings (the wheat and vegetable plots are the rows a completed run adds).
Mesh WheatFieldBase();         // stubble patch, a small shed
Mesh WheatPlot();              // one strip of golden wheat on soil, 1 x 2.4
Mesh VegetablesBase();         // dark soil patch, a water barrel
Mesh VegetablePlot(int kind);  // 0 carrots, 1 radishes, 2 lettuces; 1 x 2.4
Mesh CowsPasture();            // red barn, fenced pasture, cows (scaled with the herd)
Mesh PastureGround();          // the pasture's grass, white (its material gives the colour)
Mesh Dairy();                  // the cheese factory: a dairy with a cheese-wheel sign
Mesh Orchard();                // a grove of apple trees on grass
Mesh ChickenCoop();            // a coop behind a fence with a "coming soon" board
// Vehicles, facing -z, ground at y = -groundBelow.
// 0 pickup, 1 van, 2 lorry with trailer. openLoad: the load space empty and open at the top, for
// goods that ride in it.
Mesh Truck(int look, float groundBelow, bool openLoad = false);
// A combine harvester with its cutting head (reel over a cutter bar) in front; each upgrade
// level adds to it: 1 a grain tank, 2 the unloading pipe, 3 a wider head with lamps, 4 a beacon
// and gold trim. The farm scales it by its level as well.
Mesh Harvester(int level = 0);
// Surroundings.
Mesh FarmScenery();  // grass patches, the dirt road, fences, trees, pond, hills
Mesh Tree(float height, const Vec4& crown);
Mesh House(const Vec4& walls, const Vec4& roof);
Mesh Fence(const Vec3& from, const Vec3& to, const Vec4& color);
// The milk level's milking parlour, seen from its open front (-z): a concrete floor with a drain
// and straw, whitewashed lower walls under wooden boards, windows, a row of stalls along the back
// with cows looking out, milk churns and hay bales; floor at y = 0.
Mesh MilkingParlour(float width, float depth, float height);
// The cheese level's cheese dairy, seen from above: a warm tiled floor with a drain grate and a
// rug, racks of cheese wheels along both sides, barrels, salt sacks and a table with a cut wheel,
// stone walls; floor at y = 0.
Mesh CheeseDairy(float width, float depth, float height);

}  // namespace content::look
