// Fill the Milk: one bottle on the conveyor, and the milk that rises inside it when a pour ends.
// The milk body's local z scale is the milk level (0 empty, maxMilkHeight correctly filled).
// Only shown bottles listen, so only the bottle at the stop point fills.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

class FTM_Bottle : public platform::Component {
  public:
    // Tunables.
    platform::Handle<platform::SceneObject> milk;  // the milk body inside the bottle
    float growTime = 1;                            // seconds the milk takes to rise for a full pour
    float maxMilkHeight = 1.05f;                   // milk z scale in a correctly filled bottle
    // The target band drawn on the glass (may be none): a ring spanning the milk levels a pour
    // within the fill bar's band leaves, placed when the bottle stands ready. Its local y is
    // bandBase + level * bandUnit (bottle units; level in milk z scale), its local y scale the
    // band's height.
    platform::Handle<platform::SceneObject> band;
    float bandBase = 0;
    float bandUnit = 1;

    // Empties the bottle: the milk's local scale becomes (0, 0, 0).
    void ResetMilk();

    // How much milk a release pours in: the milk's target z scale for a relative pour `f`
    // (already clamped to 0..1) into a bottle of relative size `r`. A short pour shows in
    // proportion; from 0.2 below the bottle's size on it fills the bottle, and past the size it
    // brims over by 0.05.
    static float TargetMilkHeight(float f, float r, float maxMilkHeight);

  protected:
    void OnEnable() override;

  private:
    void PlaceBand();
    // The pour has ended with `relativeFill`, the pipe's relative growth at release.
    void AnimateMilk(float relativeFill);
};
