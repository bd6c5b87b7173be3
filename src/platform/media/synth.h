// A tiny synthesiser for the game's own sounds: notes of simple waveforms, pitch sweeps and noise
// bursts, each shaped by an attack-decay-sustain-release envelope, mixed into one mono buffer that
// becomes an AudioClip. Deterministic: noise comes from its own seeded generator, never from the
// game's random generator.
//
//   AudioClip ding = SynthBuffer()
//       .Tone(0.00f, 0.25f, 1318.5f, 0.4f, Waveform::Sine, {0.002f, 0.2f, 0.0f, 0.05f})
//       .Tone(0.05f, 0.30f, 1760.0f, 0.3f)
//       .ToClip("Ding1");
//
// Units: seconds, hertz; amplitudes are linear in [0, 1] (the mix is clipped to [-1, 1]).
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/audio_clip.h"

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw };

struct Envelope {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0.0f;     // seconds from full level down to `sustain`
    float sustain = 1.0f;   // level held until the release
    float release = 0.02f;  // seconds from the held level to silence, ending with the note
    // Level at `t` seconds into a note of `duration` seconds. When attack + release are longer
    // than the note they are shortened in proportion.
    float Level(float t, float duration) const {
        if (duration <= 0 || t < 0 || t > duration) return 0;
        float a = std::max(0.0f, attack), r = std::max(0.0f, release), d = std::max(0.0f, decay);
        if (a + r > duration) {
            float k = duration / (a + r);
            a *= k;
            r *= k;
        }
        const float s = std::clamp(sustain, 0.0f, 1.0f);
        auto beforeRelease = [&](float x) {
            if (x < a) return x / a;
            if (x < a + d) return 1.0f + (s - 1.0f) * ((x - a) / d);
            return s;
        };
        // The release falls from whatever level the note had reached when it began.
        if (r > 0 && t > duration - r) return beforeRelease(duration - r) * ((duration - t) / r);
        return beforeRelease(t);
    }
};

class SynthBuffer {
  public:
    explicit SynthBuffer(int sampleRate = 22050);

    // A note of constant frequency starting at `start`.
    SynthBuffer& Tone(float start, float duration, float hz, float amplitude = 0.5f,
                      Waveform wave = Waveform::Sine, Envelope env = {});
    // A note whose frequency glides from `fromHz` to `toHz` (exponentially, as the ear hears it;
    // linearly when either end is 0).
    SynthBuffer& Sweep(float start, float duration, float fromHz, float toHz,
                       float amplitude = 0.5f, Waveform wave = Waveform::Sine, Envelope env = {});
    // White noise, or noise through a one-pole low-pass at `cutoffHz` (> 0) with its loudness
    // kept about the same.
    SynthBuffer& Noise(float start, float duration, float amplitude = 0.5f, Envelope env = {},
                       float cutoffHz = 0.0f, uint32_t seed = 1);
    // Extends the buffer with silence to at least `seconds`.
    SynthBuffer& PadTo(float seconds);
    // Multiplies everything written so far.
    SynthBuffer& Scale(float gain);

    int sampleRate() const { return sampleRate_; }
    float length() const;
    const std::vector<float>& samples() const { return samples_; }

    AudioClip ToClip(std::string name, SampleFormat format = SampleFormat::Int16) const;

  private:
    // Index range [first, last) of a note, growing the buffer to hold it.
    bool Span(float start, float duration, size_t& first, size_t& last);
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace platform
