// Fill the Milk: the vertical fill bar. It rises while milk pours, and a target band on it marks
// the right level for the bottle that stands ready (its top is the bottle's relative size). When
// the pour stops the bar drains and the fill is judged against the band: inside it earns a point,
// outside it gives fail feedback. Lives on the bar's slider; shown only while the level runs.
// Positions on the bar are normalised: 0 at the bottom, 1 at the top.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace platform {
class Image;
class Slider;
}  // namespace platform

class FTM_FillBar : public platform::Component {
  public:
    // Tunables.
    float relativeFillImageSize = 0.2f;    // height of the target band (bar units)
    float maxFillBarTime = 1;              // seconds the bar takes to drain from full
    float RelocateFillCorrectTime = 0.3f;  // seconds the band takes to move to a new bottle's level
    // Tolerance of the judgement: a fill outside the band still scores when 1 - its distance to
    // the band is at least this (1: every fill outside the band fails).
    float minDistanceToScore = 1;
    platform::Handle<platform::Image> fillImage;    // the band; its vertical anchors are its edges
    platform::Handle<platform::Image> fillPointer;  // follows the band on its first placement
    platform::Handle<platform::Image> handler;  // the slider's handle; its anchors mark the fill

    platform::Handle<platform::Slider> fillBar;  // the slider on the bar's own object
    int fillCount = 0;                           // band placements since the bar was last enabled
    bool filling = false;                        // milk pours
    float relativeFillAmount = 0;  // slider value units added per second while filling

    // What a judged fill is worth.
    enum class Verdict { correct, scoredOutside, fail };
    // Judges a fill whose handle anchors span handleMinY..handleMaxY against the band
    // bandBottom..bandTop (edges count as inside) with the given tolerance.
    static Verdict Judge(float handleMinY, float handleMaxY, float bandBottom, float bandTop,
                         float minDistanceToScore);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void StartFilling(float rate);
    void StopFilling();
    void PlaceBand();
    void EnableBar();
    void HideBar();
    void Score(platform::Vec2 handleMin, platform::Vec2 handleMax);
};
