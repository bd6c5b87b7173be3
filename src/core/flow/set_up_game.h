// The boot scene's start-up component: reads the save, hands what it holds to the progress store,
// the coin balance and the daily countdown, then opens the farm. Also maps level numbers onto the
// level scenes of the build.
#pragma once
#include <string>

#include "platform/component.h"

class SetUpGame : public platform::Component {
  public:
    std::string homeSceneID = "Home";  // the farm scene is "SCE_" + homeSceneID

    // Hands a loaded save to the store, the coin balance and the countdown (nothing when the
    // save was not read).
    void InitializeData();
    // Loads the level scene that `levelNumber` maps onto: with m = scenes in the build - 1, level
    // numbers wrap every m, except that multiples of m give scene m.
    void LoadLevel(int levelNumber);
    // The scene number LoadLevel picks, for a build of `sceneCount` scenes (at least two).
    static int LevelSceneNumber(int levelNumber, int sceneCount);

  protected:
    void OnCreate() override;
};
