/*
 * Builds tweens that read and write a source's volume or pitch through a captured raw pointer,
 * with the source as target. A null source gives an empty tween.
 */
#include "platform/media/audio_tweens.h"

#include "platform/media/audio_source.h"

namespace platform::media {

using tween::Tween;

Tween VolumeTo(AudioSource* source, float volume, float duration) {
    if (!source) return {};
    return tween::To<float>(
        source, [source] { return source->volume; }, [source](float v) { source->volume = v; },
        volume, duration);
}

Tween PitchTo(AudioSource* source, float pitch, float duration) {
    if (!source) return {};
    // Values are written unclamped; the source limits them when it uses them.
    return tween::To<float>(
        source, [source] { return source->pitch; }, [source](float p) { source->pitch = p; }, pitch,
        duration);
}

}  // namespace platform::media
