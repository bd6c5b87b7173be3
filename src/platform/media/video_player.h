// Short video clips made of pictures, and the component that plays them. A clip is a run of
// frames shown at a fixed frame rate; each frame is a picture id (drawn in code), listed or made
// by a generator. The player keeps time and the current frame; whatever shows the video (a UI
// image, say) reads `currentPicture()` every frame.
//
// Timing: unscaled time by default (a video plays on while the game is paused), or scaled time
// with `useScaledTime`; advanced in the media system's late-update step. Reaching the end of the
// clip raises `loopPointReached`; a looping player then wraps, any other stops on its last frame.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/media/asset.h"
#include "platform/media/live_list.h"

namespace platform {

struct VideoClip {
    std::string name;
    float frameRate = 30.0f;                  // frames per second
    std::vector<int> frames;                  // picture id of each frame
    int generatedFrames = 0;                  // with `generator`: the number of frames it makes
    std::function<int(int frame)> generator;  // used when `frames` is empty

    int frameCount() const {
        return frames.empty() ? (generator ? generatedFrames : 0) : static_cast<int>(frames.size());
    }
    // Seconds; 0 without frames or frame rate.
    double length() const {
        return frameRate > 0 ? frameCount() / static_cast<double>(frameRate) : 0;
    }
    int PictureAt(int frame) const;
};

using VideoClipHandle = AssetHandle<VideoClip>;
using VideoClips = AssetRegistry<VideoClip>;

class VideoPlayer : public Component {
  public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Tunables. Assigning another clip stops the player and drops the preparation.
    VideoClipHandle clip;
    bool playOnAwake = true;  // play whenever the player is enabled
    bool isLooping = false;
    float playbackSpeed = 1.0f;
    bool useScaledTime = false;

    // Makes the clip ready to show its first frame; raises `prepareCompleted` (at once: pictures
    // need no loading).
    void Prepare();
    bool isPrepared() const { return prepared_ && preparedClip_ == clip && clip; }
    // Prepares when needed and plays from the current time (the start, after Stop).
    void Play();
    // Back to the start, not playing.
    void Stop();
    void Pause();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }

    // Current frame index (0 before playing) and seconds into the clip.
    int frame() const { return frame_; }
    double time() const { return time_; }
    int frameCount() const;
    // Picture of the current frame; 0 without a prepared clip.
    int currentPicture() const;

    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*> prepareCompleted;

    static LiveList<VideoPlayer>& All() { return LiveList<VideoPlayer>::Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class MediaSystem;
    void Step(float scaledDt, float unscaledDt);
    void Unprepare();

    VideoClipHandle preparedClip_;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int frame_ = 0;
};

}  // namespace platform
