// Mix the Cheese: the target band inside a mold, a trigger volume on a child of the mold. The
// cheese entering it makes the mold correctly filled; the cheese leaving it through its top makes
// it overflow. Each time its mold is taken from the pool the band may sink at random, further the
// more often the objective has been completed.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

class MTC_Mold;

class MTC_FillArea : public platform::Component {
  public:
    // Tunable: how far the band may sink per completed run, as a fraction of its height (never
    // below 0.7 of it).
    float difficultyByLevel = 0.1f;

    float initialHeight = 0;          // world y at creation (the authored height)
    platform::Handle<MTC_Mold> mold;  // the mold above it, found at creation

    // Back to initialHeight (world y; x and z stay).
    void ResetFillArea();
    // The world y the band takes when shown, for initial height `h` after `n` completed runs.
    static float HeightByDifficulty(float h, int n, float difficultyByLevel);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

  private:
    void SetHeight(float y);
};
