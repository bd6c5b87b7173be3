// Tweens of audio properties, on the tween engine: the tween's target is the source, so it dies
// with it and tween::KillTweens(source) finds it. Runs on scaled time like every tween unless the
// caller puts it on unscaled time (SetUpdate(true)). Durations in seconds; volume 0..1.
//
//   media::VolumeTo(source, 0, 1).OnComplete([source] { source->Stop(); }).SetLink(source);
#pragma once
#include "platform/tween/tween.h"

namespace platform {
class AudioSource;
}

namespace platform::media {

tween::Tween VolumeTo(AudioSource* source, float volume, float duration);
tween::Tween PitchTo(AudioSource* source, float pitch, float duration);

}  // namespace platform::media
