/*
 * Reads interleaved PCM clips and builds them from sample vectors. The factories take over the
 * vector they are given and set the format, which says which of the two sample buffers counts;
 * frame count, length and sample reads all go by it.
 */
#include "platform/media/audio_clip.h"

#include <string>

#include "platform/check.h"

namespace platform {
namespace {
std::string BadFormat(const std::string& name, int sampleRate, int channels) {
    return "audio: clip \"" + name + "\" of " + std::to_string(channels) + " channels at " +
           std::to_string(sampleRate) + " frames a second";
}
}  // namespace

int AudioClip::frames() const {
    if (channels <= 0) return 0;
    // Whole frames only: the integer division drops a trailing partial frame, so 7 samples in
    // stereo give 3 frames.
    size_t n = format == SampleFormat::Int16 ? pcm16.size() : pcmFloat.size();
    return static_cast<int>(n / static_cast<size_t>(channels));
}

float AudioClip::length() const {
    if (sampleRate <= 0) return 0;
    // Divides as double, since integer division would cut 11025 frames at 22050 a second from 0.5
    // s to 0.
    return static_cast<float>(static_cast<double>(frames()) / sampleRate);
}

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= frames() || channel < 0 || channel >= channels) return 0;
    // Channels of one frame sit side by side: frame 3, channel 1 of a stereo clip is sample 3 * 2
    // + 1 = 7.
    size_t i =
        static_cast<size_t>(frame) * static_cast<size_t>(channels) + static_cast<size_t>(channel);
    if (format == SampleFormat::Int16) return static_cast<float>(pcm16[i]) / 32767.0f;
    return pcmFloat[i];
}

AudioClip AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                               std::vector<float> samples) {
    PLATFORM_DEBUG_CHECK(sampleRate > 0 && channels > 0, BadFormat(name, sampleRate, channels),
                         AudioClip{});
    AudioClip c;
    c.name = std::move(name);
    c.sampleRate = sampleRate;
    c.channels = channels;
    c.format = SampleFormat::Float32;
    c.pcmFloat = std::move(samples);
    return c;
}

AudioClip AudioClip::FromInt16(std::string name, int sampleRate, int channels,
                               std::vector<int16_t> samples) {
    PLATFORM_DEBUG_CHECK(sampleRate > 0 && channels > 0, BadFormat(name, sampleRate, channels),
                         AudioClip{});
    AudioClip c;
    c.name = std::move(name);
    c.sampleRate = sampleRate;
    c.channels = channels;
    c.format = SampleFormat::Int16;
    c.pcm16 = std::move(samples);
    return c;
}

}  // namespace platform
