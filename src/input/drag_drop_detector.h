// Reports which solid object a finger went down on (OnStartDrag, with this detector so the
// listener can follow `pos`) and when that finger lifts or is cancelled (OnFinishedtDrag). It
// sees only the touches gestures may use (gestures::GestureTouches): a touch that went down on a
// widget drags nothing behind it. The scarecrow parts listen.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"

class DragDropDetector : public platform::Component {
  public:
    // The object the finger went down on, and the detector that saw it.
    static inline platform::Event<platform::SceneObject*, DragDropDetector*> OnStartDrag;
    // The followed finger lifted or was cancelled, whether or not a drag had started.
    static inline platform::Event<> OnFinishedtDrag;

    // The followed finger's screen point as (x, y, 0) pixels, refreshed every frame a finger
    // touches.
    const platform::Vec3& pos() const { return pos_; }

    // The object the current touch went down on, or none.
    platform::Handle<platform::SceneObject> lastObjectTapped;

  protected:
    void OnUpdate() override;

  private:
    platform::Vec3 pos_{0};
    bool following_ = false;  // a finger went down and has not lifted
    int finger_ = 0;
};
