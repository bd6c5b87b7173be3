#include "content/level_tutorials.h"

#include <string>

#include "content/build_list.h"
#include "content/content_kit.h"
#include "platform/media/animator.h"
#include "platform/media/particle_system.h"
#include "platform/random.h"
#include "shared/texts/local_text.h"
#include "tutorial/delivery_tutorial.h"
#include "tutorial/hand_tutorial.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_mimes.h"

namespace content {
namespace {

constexpr Vec4 kSkin{1.0f, 0.86f, 0.72f, 1};
constexpr Vec4 kSkinShade{0.93f, 0.72f, 0.56f, 1};
constexpr Vec4 kNail{1.0f, 0.95f, 0.92f, 1};
constexpr Vec4 kHandInk{0.35f, 0.22f, 0.14f, 1};
constexpr Vec4 kSparkA{1.0f, 0.95f, 0.55f, 1};
constexpr Vec4 kSparkB{1.0f, 1.0f, 1.0f, 0.8f};
constexpr Vec4 kHintInk{0.22f, 0.16f, 0.10f, 1};

// The finger picture's size on the canvas, and where its fingertip is (fraction of the picture).
constexpr Vec2 kHandSize{150, 150};
constexpr Vec2 kFingertip{0.47f, 0.96f};

// A hand pointing up with its index finger, the fingertip at the top of the picture.
Picture HandPicture() {
    return CachedPicture("Tutorial.Hand", [] {
        Bitmap b(128, 128);
        // Index finger, palm with the folded fingers, thumb.
        b.Fill(Shape::RoundedRect({48, 50}, {72, 126}, 12), Paint::Solid(kSkin));
        b.Fill(Shape::RoundedRect({30, 4}, {104, 70}, 22),
               Paint::Linear({0, 70}, {0, 4}, kSkin, kSkinShade));
        // The knuckles of the three folded fingers, down the palm's right side.
        for (int i = 0; i < 3; ++i)
            b.Fill(Shape::Circle({80.0f, 62.0f - 12.0f * i}, 11), Paint::Solid(kSkinShade));
        b.Fill(Shape::Ellipse({30, 38}, {12, 22}), Paint::Solid(kSkin));
        b.Fill(Shape::RoundedRect({52, 106}, {68, 122}, 6), Paint::Solid(kNail));
        b.Outline(kHandInk, 3);
        return b;
    });
}

// Seconds and radius (canvas units) of the circle mime.
constexpr float kSwirlSpeed = 120;  // a turn in 3 s
constexpr float kSwirlRadius = 200;
// How far the drag mimes travel (fractions of the screen's height). The delivery finger rests
// above the play button (0.14 .. 0.23 of the height) and its drag stays on the joystick's area
// (the lower 0.45); the scarecrow's goes from the new arms to the old ones.
constexpr float kDeliveryDrag = 0.11f;
constexpr float kScarecrowDrag = 0.41f;
// The swipe mime's reach either side of its rest point (canvas units), and a pass's seconds.
constexpr float kSwipeReach = 260;
constexpr float kSwipeSeconds = 2.0f;

// A sparkle ring that keeps twinkling: the marker over the place a gesture is made. A particle
// system seeds itself from the game's generator; the marker puts the generator back as it was,
// so a hint leaves the level's own draws (house sides, bottle sizes) exactly as without it.
platform::ParticleSystem* MakeMarker(SceneObject* parent, int index) {
    SceneObject* o = Runtime::Get().CreateObject("Marker" + std::to_string(index), parent);
    const std::mt19937 draws = platform::Random::Engine();
    auto* ps = o->AddComponent<platform::ParticleSystem>();
    platform::Random::Engine() = draws;
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.startLifetime = platform::MinMaxFloat(0.6f, 1.0f);
    ps->main.startSpeed = platform::MinMaxFloat(0.2f, 0.6f);
    ps->main.startSize = platform::MinMaxFloat(0.15f, 0.35f);
    ps->main.startColor = platform::MinMaxColor(kSparkA, kSparkB);
    ps->main.maxParticles = 40;
    ps->emission.rateOverTime = 16;
    ps->shape.shapeType = platform::ParticleShapeType::Sphere;
    ps->shape.radius = 0.6f;
    return ps;
}

// The finger on its own rectangle, the fingertip on `at` (screen fractions). Returns the
// rectangle that the mimes move.
Image* MakeHand(SceneObject* parent, Vec2 at) {
    Image* hand = ui::MakeImage(parent, "Hand", HandPicture(), at, at, {0, 0}, kHandSize);
    hand->rectTransform()->SetPivot(kFingertip);
    hand->raycastTarget = false;
    return hand;
}

// The hint's root: a stretched rectangle with its Tutorial and markers.
Tutorial* MakeRoot(SceneObject* parent, const char* name, const LevelHintLayout& layout) {
    SceneObject* root = ui::MakeStretched(parent, name)->gameObject();
    auto* tutorial = root->AddComponent<Tutorial>();
    for (size_t i = 0; i < layout.markers.size(); ++i) {
        tutorial->Particles.push_back(MakeMarker(root, static_cast<int>(i)));
        tutorial->Positions.push_back(layout.markers[i]);
    }
    return tutorial;
}

// The hand's animator: "Click" presses the finger down and up, "Swipe" sweeps it left and right;
// both loop until the hint goes.
void AddHandAnimator(SceneObject* handRoot) {
    auto* animator = handRoot->AddComponent<platform::Animator>();
    animator->AddState({"Idle", 0, false, {}, {}});
    platform::AnimatorState click{"Click", 1.0f, true, {}, {}};
    click.tracks.push_back(
        {"Hand",
         platform::AnimatedProperty::LocalScale,
         {{0, Vec3(1.4f)}, {0.4f, Vec3(1)}, {0.6f, Vec3(1)}, {1.0f, Vec3(1.4f)}}});
    animator->AddState(click);
    const float q = kSwipeSeconds / 4;
    platform::AnimatorState swipe{"Swipe", kSwipeSeconds, true, {}, {}};
    swipe.tracks.push_back({"Hand",
                            platform::AnimatedProperty::LocalPosition,
                            {{0, Vec3(0)},
                             {q, Vec3(-kSwipeReach, 0, 0)},
                             {3 * q, Vec3(kSwipeReach, 0, 0)},
                             {4 * q, Vec3(0)}}});
    animator->AddState(swipe);
    animator->AddTransition(HandTutorial::kClickTrigger, "Click");
    animator->AddTransition(HandTutorial::kSwipeTrigger, "Swipe");
}

}  // namespace

LevelHint HoldHint(const char* name, const LevelHintLayout& layout) {
    return {layout, {name, [name, layout](SceneObject* parent) {
                         Tutorial* root = MakeRoot(parent, name, layout);
                         MakeHand(root->gameObject(), layout.hand)
                             ->gameObject()
                             ->AddComponent<TutorialHoldAndReleaseAnim>();
                         return root->gameObject();
                     }}};
}

LevelHint DragHint(const char* name, const LevelHintLayout& layout, float reach) {
    return {layout, {name, [name, layout, reach](SceneObject* parent) {
                         Tutorial* root = MakeRoot(parent, name, layout);
                         auto* drag = MakeHand(root->gameObject(), layout.hand)
                                          ->gameObject()
                                          ->AddComponent<TutorialDragAndDropAnim>();
                         drag->maxDisplacement = reach;
                         return root->gameObject();
                     }}};
}

LevelHint SwirlHint(const char* name, const LevelHintLayout& layout) {
    return {layout, {name, [name, layout](SceneObject* parent) {
                         Tutorial* root = MakeRoot(parent, name, layout);
                         Image* hand = MakeHand(root->gameObject(), layout.hand);
                         // Starts on the circle, right of the rest point.
                         hand->rectTransform()->SetAnchoredPosition(Vec2(kSwirlRadius, 0));
                         auto* swirl = hand->gameObject()->AddComponent<TutorialSwirlAnim>();
                         swirl->relativeRotationCentre = layout.hand;
                         swirl->speed = kSwirlSpeed;
                         return root->gameObject();
                     }}};
}

LevelHint SwipeHint(const char* name, const LevelHintLayout& layout) {
    return {layout, {name, [name, layout](SceneObject* parent) {
                         Tutorial* root = MakeRoot(parent, name, layout);
                         // The animator moves the finger inside a still rectangle on the rest
                         // point.
                         platform::RectTransform* handRoot =
                             ui::MakeRect(root->gameObject(), "HandRoot", layout.hand, layout.hand,
                                          {0, 0}, {0, 0});
                         Image* hand = ui::MakeImage(handRoot, "Hand", HandPicture(), ui::kCenter,
                                                     ui::kCenter, {0, 0}, kHandSize);
                         hand->rectTransform()->SetPivot(kFingertip);
                         hand->raycastTarget = false;
                         AddHandAnimator(handRoot->gameObject());
                         handRoot->gameObject()->AddComponent<HandTutorial>()->AnimType =
                             TutorialAnim::swipe;
                         return root->gameObject();
                     }}};
}

// Press on the joystick's half above the play button, drag up, let go; the markers are on the
// houses beside the truck on both sides. A line over the road names the move.
LevelHint DeliveryHint() {
    const LevelHintLayout layout{{0.5f, 0.32f}, {{0.2f, 0.48f}, {0.8f, 0.48f}}};
    return {layout, {"DeliveryHint", [layout](SceneObject* parent) {
                         Tutorial* root = MakeRoot(parent, "DeliveryHint", layout);
                         Text* line =
                             ui::MakeText(root->gameObject(), "HintText", "", {0.5f, 0.72f},
                                          {0.5f, 0.72f}, {0, 0}, {900, 120}, 64, kHintInk);
                         texts::Show(line, texts::TextId::HintAim);
                         line->bold = true;
                         line->raycastTarget = false;
                         root->gameObject()->AddComponent<DeliveryTutorial>()->tutorialText = line;
                         auto* drag = MakeHand(root->gameObject(), layout.hand)
                                          ->gameObject()
                                          ->AddComponent<TutorialDragAndDropAnim>();
                         drag->maxDisplacement = kDeliveryDrag;
                         return root->gameObject();
                     }}};
}

// Hold anywhere below the bottle; the marker is on the bottle on its stand.
LevelHint MilkHint() {
    return HoldHint("MilkHint", {{0.5f, 0.38f}, {{0.5f, 0.45f}}});
}

// Circle around the swirl machine.
LevelHint CheeseHint() {
    return SwirlHint("CheeseHint", {{0.5f, 0.56f}, {{0.5f, 0.56f}}});
}

// Swipe left and right above the machine; the markers are on the three lanes just ahead of it.
LevelHint HarvestHint() {
    return SwipeHint("HarvestHint",
                     {{0.5f, 0.55f}, {{0.214f, 0.414f}, {0.5f, 0.414f}, {0.786f, 0.414f}}});
}

// Hold over the strips coming towards the tractor; the marker is where the seeds drop behind it.
LevelHint PlantHint() {
    return HoldHint("PlantHint", {{0.5f, 0.58f}, {{0.5f, 0.33f}}});
}

// Drag the new arms lying in front up onto the old ones; markers on both.
LevelHint ScarecrowHint() {
    return DragHint("ScarecrowHint", {{0.5f, 0.235f}, {{0.5f, 0.231f}, {0.5f, 0.646f}}},
                    kScarecrowDrag);
}

LevelHintLayout HintLayout(int level) {
    const LevelRow* row = FindLevel(level);
    return row ? row->hint().layout : LevelHintLayout{};
}

std::vector<platform::Template> LevelTutorialTemplates() {
    std::vector<platform::Template> templates;
    for (const LevelRow& row : Levels()) templates.push_back(row.hint().prefab);
    return templates;
}

TutorialManager* AddLevelTutorials(SceneObject* slot) {
    auto* manager = slot->AddComponent<TutorialManager>();
    manager->tutorialPrefabs = LevelTutorialTemplates();
    return manager;
}

}  // namespace content
