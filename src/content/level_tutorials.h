// The level hints: a finger picture miming the level's gesture where it is made and sparkle
// markers over the play area. Each level's row in the level table (build_list.h) names its hint;
// every level scene's UI carries a TutorialManager with the hints of all levels in table order,
// and the number in the scene's name picks one. Nothing in a hint catches a touch.
#pragma once
#include <vector>

#include "platform/math.h"
#include "platform/runtime.h"

class TutorialManager;

namespace content {

// Where a hint's pieces stand, as fractions of the screen (x right, y up). Tests read them.
struct LevelHintLayout {
    platform::Vec2 hand;                  // the fingertip at rest
    std::vector<platform::Vec2> markers;  // the sparkle markers
};

// A level's hint: its layout and the template that makes it (root object named as the template).
struct LevelHint {
    LevelHintLayout layout;
    platform::Template prefab;
};

// The mimes a hint is made of, for a level's own hint function: hold and release on the rest
// point; drag from it over `reach` (a fraction of the screen's height); circle around it; swipe
// left and right.
LevelHint HoldHint(const char* name, const LevelHintLayout& layout);
LevelHint DragHint(const char* name, const LevelHintLayout& layout, float reach);
LevelHint SwirlHint(const char* name, const LevelHintLayout& layout);
LevelHint SwipeHint(const char* name, const LevelHintLayout& layout);

// The hints of the game's levels (their rows name them).
LevelHint DeliveryHint();   // a drag from the joystick, and a line naming the goods
LevelHint MilkHint();       // a hold below the bottle
LevelHint CheeseHint();     // a circle around the swirl machine
LevelHint HarvestHint();    // swipes above the machine
LevelHint PlantHint();      // a hold over the strips
LevelHint ScarecrowHint();  // a drag from the new part to the old one

// The layout of level `level`'s hint (empty, with an error logged, for a level not in the table).
LevelHintLayout HintLayout(int level);

// The hints' templates, in level order.
std::vector<platform::Template> LevelTutorialTemplates();

// Puts the level's TutorialManager on `slot` (a stretched rectangle of the level UI).
TutorialManager* AddLevelTutorials(platform::SceneObject* slot);

}  // namespace content
