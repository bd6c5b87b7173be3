// Mix the Cheese: brings the molds in one after another. For now it carries its events.
#pragma once
#include "platform/component.h"
#include "platform/event.h"
#include "platform/scene_object.h"

class MTC_MoldManager : public platform::Component {
  public:
    // The next mold is in place (its scene object).
    static inline platform::Event<platform::SceneObject*> OnNewMoldReady;
    static inline platform::Event<> OnLastMoldReset;
};
