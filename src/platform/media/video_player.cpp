/*
 * Keeps a playback clock for a clip and derives the frame index from it. Play prepares the clip if
 * needed and sets the clock running, Step advances it, and currentPicture turns the resulting
 * index into a picture id. The prepared state belongs to one clip handle, so a changed handle
 * makes the next Step reset everything.
 */
#include "platform/media/video_player.h"

#include <algorithm>
#include <cmath>

#include "platform/media/media_system.h"

namespace platform {
namespace {
constexpr double kEpsilon = 1e-5;
}

int VideoClip::PictureAt(int frame) const {
    int n = frameCount();
    if (n == 0) return 0;
    frame = std::clamp(frame, 0, n - 1);
    if (!frames.empty()) return frames[static_cast<size_t>(frame)];
    return generator(frame);
}

VideoPlayer::VideoPlayer() {
    MediaSystem::Ensure();
    All().Add(this);
}

VideoPlayer::~VideoPlayer() {
    All().Remove(this);
}

int VideoPlayer::frameCount() const {
    const VideoClip* c = clip.get();
    return c ? c->frameCount() : 0;
}

int VideoPlayer::currentPicture() const {
    if (!isPrepared()) return 0;
    return clip->PictureAt(frame_);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Prepare() {
    if (!clip) return;
    if (isPrepared()) return;
    // State is set before the event is raised, so a listener already sees a prepared player;
    // during Play it is not yet marked as playing.
    preparedClip_ = clip;
    prepared_ = true;
    time_ = 0;
    frame_ = 0;
    prepareCompleted.Raise(this);
}

void VideoPlayer::Unprepare() {
    prepared_ = false;
    preparedClip_ = {};
    playing_ = false;
    paused_ = false;
    time_ = 0;
    frame_ = 0;
}

void VideoPlayer::Play() {
    Prepare();
    if (!isPrepared()) return;
    if (time_ >= clip->length() - kEpsilon) {  // finished: start over
        time_ = 0;
        frame_ = 0;
    }
    playing_ = true;
    paused_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    frame_ = 0;
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Step(float scaledDt, float unscaledDt) {
    if (prepared_ && !(preparedClip_ == clip && clip)) {
        Unprepare();  // another clip was assigned, or the clip was removed
        return;
    }
    if (!playing_) return;
    const VideoClip& c = *clip;
    const double length = c.length();
    if (length <= 0) {
        Stop();
        return;
    }
    time_ +=
        static_cast<double>(useScaledTime ? scaledDt : unscaledDt) * std::max(0.0f, playbackSpeed);
    bool reachedEnd = time_ >= length - kEpsilon;
    if (reachedEnd) {
        if (isLooping) {
            // The overshoot carries into the next pass: 2.1 s into a 2 s clip continues at 0.1 s.
            time_ = std::fmod(time_, length);
            if (length - time_ <= kEpsilon) time_ = 0;
        } else {
            time_ = length;
            playing_ = false;
        }
    }
    int last = c.frameCount() - 1;
    // The epsilon keeps a product such as 2.9999999 from showing frame 2 instead of 3. The clamp
    // is needed at the end, where time equals length and the index would be one past the last
    // frame.
    frame_ = std::clamp(static_cast<int>(std::floor(time_ * c.frameRate + kEpsilon)), 0, last);
    // Raised last, so what a listener does, such as calling Play or Stop, is not overwritten by
    // this step.
    if (reachedEnd) loopPointReached.Raise(this);
}

}  // namespace platform
