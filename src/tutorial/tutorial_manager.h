// Level hints: the manager that picks the level's hint by the level number in the scene's name,
// and the hint itself, which stands its marker effects over the play area. Nothing here reads
// touches; a hint plays by itself while it is shown (the level UI shows it before play and hides
// it when play is pressed).
#pragma once
#include <string>
#include <vector>

#include "core/level/level_hint.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/runtime.h"

namespace platform {
class ParticleSystem;
}

class Tutorial;

class TutorialManager : public LevelHint {
  public:
    // Tunable: one hint template per level number, the first for level 1.
    std::vector<platform::Template> tutorialPrefabs;
    // The hint spawned for this scene (none when the scene has no template).
    platform::Handle<Tutorial> currentTutorial;

    // The template index for a scene name: its first decimal digit minus one ("SCE_Level3" -> 2,
    // "SCE_Level12" -> 0); -1 when the name holds no digit.
    static int TemplateIndex(const std::string& sceneName);

  protected:
    void OnStart() override;
};

class Tutorial : public platform::Component {
  public:
    // Tunables.
    float zOffset = 1;  // how much nearer the camera than the play plane the markers stand
    float scale = 1;    // uniform local scale of every marker
    // The markers, and for each its place as fractions of the screen's width and height
    // (parallel lists; a marker without a place stays where it is).
    std::vector<platform::Handle<platform::ParticleSystem>> Particles;
    std::vector<platform::Vec2> Positions;

  protected:
    void OnStart() override;
};
