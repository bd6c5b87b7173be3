// Turns a touch that goes down and lifts over the same solid object, moving no further than the
// tap slop (1 % of the screen's short side), into a tap on that object (OnTap). Touches over
// widgets, or over a pressable button, never tap; nor does a touch while a second finger is down
// (a pinch or a twist). One per scene that needs taps; the farm manager
// listens.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/scene_object.h"
#include "platform/ui/event_system.h"

class TapDetector : public platform::Component {
  public:
    TapDetector() { uiHits_.reserve(16); }  // room from the start: a touch does not allocate
    // Raised in the frame the finger lifts, with the tapped object.
    static inline platform::Event<platform::SceneObject*> OnTap;

    // Process-wide switch, shared by every detector: true at program start, and left as it is by
    // scene loads. While false no tap is recognised. The detector turns it off while the
    // building-unlock panel is open; other code may read or write it too.
    static inline bool enabled = true;

    // The object under the finger when the current touch went down (none after a move).
    platform::Handle<platform::SceneObject> objectTapped;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    void Enable();
    void Disable();

    std::vector<platform::RaycastResult> uiHits_;  // scratch for the button test
    platform::Vec2 downPos_{0};                    // where the current touch went down
};
