// A promotional video in the settings panel: while shown, it plays one of its clips, chosen at
// random each time it is shown, on the video player of its own object.
#pragma once
#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/media/video_player.h"

class PlayMoreGames : public platform::Component {
  public:
    std::vector<platform::VideoClipHandle> videos;
    platform::Handle<platform::VideoPlayer> videoPlayer;  // found at creation

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
