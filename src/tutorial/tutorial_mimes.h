// Gesture mimes on an interface image (a finger picture): each builds its motion on its first
// frame and then plays by itself, endlessly, for as long as the image exists. Scales are uniform;
// times are seconds.
#pragma once
#include "platform/component.h"
#include "platform/math.h"

// Press, drag up, release, return: scale to 1 over `time`, both anchors up by `maxDisplacement`
// over `time`, scale back to `maxSize` over time x 0.5, anchors back over `time` (3.5 s a pass
// with the defaults).
class TutorialDragAndDropAnim : public platform::Component {
  public:
    float time = 1;
    float maxSize = 2;             // the image's scale while the finger is up
    float maxDisplacement = 0.2f;  // anchor units (fractions of the parent's height)
    platform::Vec2 initialanchorMin{0, 0};
    platform::Vec2 initialanchorMax{0, 0};

  protected:
    void OnStart() override;
};

// Press, hold, release: scale to 1 over `time`, wait 1 s, scale back to `maxSize` over time x 0.5
// (2.5 s a pass with the defaults).
class TutorialHoldAndReleaseAnim : public platform::Component {
  public:
    static constexpr float kHoldSeconds = 1;

    float time = 1;
    float maxSize = 2;  // the image's scale while the finger is up

  protected:
    void OnStart() override;
};

// Circles the image around a screen point at `speed` degrees per second of game time, a step
// every frame (on physics steps alone it stood still in most frames at 144 Hz), without turning
// the image itself. The image is expected on a screen-space canvas, where world units are
// screen pixels; its distance from the centre at the start is the circle's radius.
class TutorialSwirlAnim : public platform::Component {
  public:
    platform::Vec2 relativeRotationCentre{0.5f, 0.5f};  // fractions of the screen
    float speed = 20;                                   // degrees per second
    platform::Vec2 centre{0, 0};                        // the centre in screen pixels

  protected:
    void OnStart() override;
    void OnUpdate() override;
};
