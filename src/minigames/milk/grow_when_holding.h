// Fill the Milk: the pouring control on the milk pipe. While a finger is held the pipe swells at a
// fixed rate up to a maximum; when it lifts the pipe shrinks back to rest while the milk stream
// runs, and once the last drop has fallen the next bottle is called. Each stage is announced as
// an event for the fill bar, the bottle's milk, the hold detector, the conveyor and the audio.
// The pipe's rest scale is 1 on all axes.
#pragma once
#include "input/pour_events.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/routine.h"

class FTM_PipeVFXController;

class FTM_GrowWhenHolding : public platform::Component {
  public:
    // A pour starts (the fill rate: growFactor).
    static inline platform::Event<float> OnStartFill;
    // The pour ends: the finger lifted.
    static inline platform::Event<>& OnStartDecrease = PourEvents::OnStartDecrease;
    // Right after OnStartDecrease, with the relative pour (0 none, 1 the maximum).
    static inline platform::Event<float> OnStartDecreaseWithSize;
    // The pipe is back at rest and no drop is left (its x scale at release).
    static inline platform::Event<float>& OnFinishedDecrease = PourEvents::OnFinishedDecrease;

    // Tunables.
    // Scale units per second added to the pipe's x and z scale while pouring; also the rate
    // handed to the fill bar (its value units per second).
    float growFactor = 0.2f;
    float maxGrow = 3;       // the x scale at which growth stops
    float decreaseTime = 2;  // seconds the pipe takes to shrink back from maxGrow

    float initialSize = 1;                            // the pipe's local x scale at creation
    bool isGrowing = false;                           // pouring
    bool isDecreasing = false;                        // from release until the last drop is gone
    bool hasGrow = false;                             // the pipe has grown during the current pour
    platform::Handle<FTM_PipeVFXController> fillVFX;  // on the pipe's own object
    float sizeWhenHoldRealeased = 0;                  // local x scale at release

    // (sizeWhenHoldRealeased - initialSize) / (maxGrow - initialSize).
    float GetRelativeSize() const;

  protected:
    void OnCreate() override;
    void OnUpdate() override;

  private:
    void StartPour();
    void EndPour();
    void FinishShrinking();
    platform::Routine MilkVFXStopping();
};
