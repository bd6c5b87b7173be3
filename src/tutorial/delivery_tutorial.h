// The delivery level's hint line: "Let's deliver " and the goods of the objective being played,
// written once on its first frame. An objective whose goods the delivery truck does not carry
// leaves the label as the scene set it. With the default opening the whole line comes from the
// text table (so it reads right in every language and follows a language switch); an opening
// tuned to something else is used as it stands, before the English goods.
#pragma once
#include <string>

#include "platform/component.h"
#include "platform/handle.h"

namespace platform {
class Text;
}

class DeliveryTutorial : public platform::Component {
  public:
    // Tunables.
    platform::Handle<platform::Text> tutorialText;  // where the hint is written
    static constexpr const char* kDefaultBaseText = "Let's deliver ";
    std::string baseText = kDefaultBaseText;

    // The hint for an objective name; empty for goods the truck does not carry.
    std::string HintFor(const std::string& objectiveName) const;

  protected:
    void OnStart() override;

  private:
    bool TunedOpening() const;
};
