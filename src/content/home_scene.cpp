// The farm scene SCE_Home: the farm manager with its buildings (home_buildings.cpp) and two
// vehicles (home_vehicles.cpp), the tap detector, the farm camera with its flights and touch
// navigation (here), and the farm UI (home_ui.cpp). Pictures (home_pictures.cpp, badges.cpp)
// and meshes are made in code.
#include "content/content_kit.h"
#include "content/farm_look.h"
#include "content/home_buildings.h"
#include "content/home_kit.h"
#include "content/home_ui.h"
#include "content/home_vehicles.h"
#include "content/scenes.h"
#include "content/sound_set.h"
#include "farm/home_camera.h"
#include "farm/home_haptics.h"
#include "farm/home_manager.h"
#include "farm/scroll_and_pinch.h"
#include "input/tap_detector.h"
#include "platform/camera.h"
#include "platform/runtime.h"

namespace content {
namespace {

using home::MaterialOf;
using home::MeshOf;
using home::Model;

// --- Camera and navigation -------------------------------------------------------------------

void CameraRig() {
    Runtime& rt = Runtime::Get();
    SceneObject* cam = rt.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<platform::Camera>()->backgroundColor = look::kSky;
    // Far enough back that all three columns of buildings fit across a narrow portrait screen.
    cam->transform().SetPosition(Vec3(0, 25, -21));
    // Looking down 52 degrees from a height of 25, the view's centre meets the ground about 19.5
    // units ahead, at z -1.5, close to the front row of buildings.
    cam->transform().SetEulerAngles(Vec3(52, 0, 0));
    auto* flights = cam->AddComponent<HomeCamera>();

    SceneObject* views = rt.CreateObject("CameraViews");
    SceneObject* truckView = rt.CreateObject("DeliveryTruckView", views);
    // Only a position is set. At the camera's pitch, a height of 15 looks about 11.7 units ahead,
    // so the view centres near z -8.3, beside the truck at (3, -8).
    truckView->transform().SetPosition(Vec3(3, 15, -20));
    flights->deliveryTruckPos = truckView;
    SceneObject* tutorial = rt.CreateObject("TutorialPositions", views);
    // Positions looked at from the same pitch: "2" and "5" centre near z -2.7, in front of the
    // wheat and the vegetable fields, and "6" repeats the truck's view. The names are numbers kept
    // as text.
    const std::pair<const char*, Vec3> tutorialViews[] = {
        {"2", Vec3(-4, 17, -16)}, {"5", Vec3(1, 17, -16)}, {"6", Vec3(3, 15, -20)}};
    for (const auto& [name, position] : tutorialViews)
        rt.CreateObject(name, tutorial)->transform().SetPosition(position);
    flights->TutorialPositions = tutorial;

    SceneObject* ground = rt.CreateObject("Ground");
    // The plane itself is white, so the grass colour comes from the material alone. It reaches 30
    // units from the origin on each side.
    Model(ground, "Grass", MeshOf("FarmGround", Mesh::Plane({60, 60}, Vec4(1))),
          MaterialOf("FarmMeadow", look::kGrass), Vec3(0, 0, 0));
    // Grass patches, the dirt road, fences, trees, the pond and hills: one untinted model.
    Model(rt.CreateObject("Scenery"), "Surroundings", MeshOf("FarmScenery", look::FarmScenery()),
          MaterialOf("FarmPlain", Vec4(1)), Vec3(0));
    auto* nav = ground->AddComponent<ScrollAndPinch>();
    nav->hasLimits = true;
    SceneObject* limits = rt.CreateObject("Limits");
    limits->AddComponent<HomeLimits>();
    // Each limit is an empty object whose position carries the bound, with the other two
    // coordinates left at 0.
    auto limit = [&](const char* name, const Vec3& position) {
        SceneObject* l = rt.CreateObject(name, limits);
        l->transform().SetPosition(position);
        return l;
    };
    // Front and back bound x, right and left bound z, and bottom and top bound the height, so go
    // by the axis when changing one. The camera's start at (0, 25, -21) and its fixed views lie
    // inside the resulting box; a tighter limit must still contain them.
    nav->frontLimit = limit("FrontLimit", Vec3(12, 0, 0));
    nav->backLimit = limit("BackLimit", Vec3(-12, 0, 0));
    nav->rightLimit = limit("RightLimit", Vec3(0, 0, -26));
    nav->leftLimit = limit("LeftLimit", Vec3(0, 0, -4));
    nav->bottomLimit = limit("BottomLimit", Vec3(0, 8, 0));
    nav->topLimit = limit("TopLimit", Vec3(0, 26, 0));
}

}  // namespace

void BuildHomeScene() {
    Runtime& rt = Runtime::Get();
    CameraRig();
    SceneObject* farm = rt.CreateObject("Farm");
    farm->AddComponent<HomeManager>();
    farm->AddComponent<HomeHaptics>();
    home::Buildings(farm);
    home::Vehicles(farm);
    rt.CreateObject("TapDetector")->AddComponent<TapDetector>();
    home::FarmUI();
    AddSceneAudio<HomeAudio>();
}

}  // namespace content
