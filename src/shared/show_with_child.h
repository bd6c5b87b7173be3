// Shows its own image only while `child` is shown (a backdrop for a widget the UI hides), checked
// every frame.
#pragma once
#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Text;
}

class ShowWithChild : public platform::Component {
  public:
    platform::Handle<platform::Text> child;

  protected:
    void OnUpdate() override;
};
