// Audio clips: PCM sound data made in code (see synth.h), interleaved by channel, as 16-bit
// integers or 32-bit floats. Clips live in the process-wide registry AudioClips and are referred
// to by AudioClipHandle.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/asset.h"

namespace platform {

enum class SampleFormat { Int16, Float32 };

struct AudioClip {
    std::string name;
    int sampleRate = 22050;  // frames per second
    int channels = 1;
    SampleFormat format = SampleFormat::Int16;
    std::vector<int16_t> pcm16;   // used when format is Int16
    std::vector<float> pcmFloat;  // used when format is Float32, each in [-1, 1]

    // Frames (samples per channel).
    int frames() const;
    // Seconds; 0 for an empty clip or a bad sample rate.
    float length() const;
    // One sample in [-1, 1]; 0 outside the clip.
    float Sample(int frame, int channel = 0) const;

    static AudioClip FromFloat(std::string name, int sampleRate, int channels,
                               std::vector<float> samples);
    static AudioClip FromInt16(std::string name, int sampleRate, int channels,
                               std::vector<int16_t> samples);
};

using AudioClipHandle = AssetHandle<AudioClip>;
using AudioClips = AssetRegistry<AudioClip>;

}  // namespace platform
