// Mix the Cheese: one mold on the conveyor and the cheese body that rises inside it while the
// swirl machine turns. The fill area below it (MTC_FillArea) judges how far the cheese has come.
// Heights are local to the mold (world units at mold scale 1); the cheese carries a collider.
#pragma once
#include <cstdint>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

enum class FillState : int32_t {
    notEnough = 0,  // the cheese has not reached the fill area
    overflow = 1,   // the cheese rose out of the top of the fill area
    correct = 2,    // the cheese stands in the fill area
};

class MTC_Mold : public platform::Component {
  public:
    // Fill was called on a mold that has overflowed (the machine turned again after the brim).
    static inline platform::Event<> OnMoldOverflow;

    // Tunables.
    float maxHeight = 2;  // cheese local y shown once the mold has overflowed (brimming)
    platform::Handle<platform::SceneObject> cheese;  // the cheese body, with a collider
    // World units per degree of machine turn per second of a 60 Hz frame: each degree raises the
    // cheese fillSpeed x kFillFrameSeconds. The rise once read fillSpeed x degrees this frame x
    // this frame's time; since the degrees turned in a frame already grow with the frame's time,
    // that made the rise per second of circling grow with the frame time too (twice as slow at
    // 30 Hz as at 60, 2.4 times as fast at 144). The frame time of the formula is now the 60 Hz
    // frame's, so the rise per second depends on the turning speed alone and feels as it did at
    // 60 Hz: w turns a second raise the cheese fillSpeed x 360 w / 60 units a second.
    float fillSpeed = 0.1f;
    static constexpr float kFillFrameSeconds = 1.0f / 60.0f;

    platform::Vec3 cheeseInitialPos{0};    // cheese local position at creation
    platform::Vec3 cheeseInitialScale{1};  // cheese local scale at creation
    FillState fillState = FillState::notEnough;

    // The rise for `fillAmount` degrees of machine turn (fillSpeed x fillAmount x
    // kFillFrameSeconds, whatever the frame's length); on an overflowed mold it raises
    // OnMoldOverflow instead.
    void Fill(float fillAmount);
    // The cheese rose out of the fill area: the mold shows brimming.
    void DetectOverflow();
    // Cheese local y over the local y of the first fill area below the mold (1 at the target).
    float GetRelativeFillAmount() const;
    platform::Vec3 GetCheesePos() const;
    // The cheese shrinks away (0.3 s) as the cheese wheel takes its place.
    void CheeseTransformAnim();
    // Empty again, at unit scale: ready to go back to the pool.
    void ResetMold();

  protected:
    void OnCreate() override;
};
