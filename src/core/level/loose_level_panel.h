// The loss panel: it tells why the level was lost (a line and a picture per LossReason), and its
// retry control starts the countdown after which the level restarts behind its play button.
#pragma once
#include <array>
#include <string>

#include "core/level/level_manager.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/picture.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class ResetTimer;

class LooseLevelPanel : public platform::Component {
  public:
    // Found at creation: the first countdown below the panel.
    platform::Handle<ResetTimer> resetTimer;

    // Tunables: what the panel says for each reason (by LossReason's value; an empty line hides
    // the text, an empty picture the image), and where.
    struct Reason {
        std::string line;  // a key of the text table ("loss.out_of_time")
        platform::Picture picture;
    };
    std::array<Reason, 5> reasons;
    platform::Handle<platform::Text> reasonText;
    platform::Handle<platform::Image> reasonImage;

    // Starts the retry countdown.
    void StartResetTimer();
    // Writes the level manager's reason into the text and the image (done each time the panel
    // shows).
    void ShowReason();

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
