/*
 * Builds sounds by adding notes into one growing mono float buffer. Sweep and Noise get their
 * sample range from Span, which makes room for it, and add to what is already there, so
 * overlapping notes mix; Tone is a sweep with equal ends. Sums may pass 1 while mixing, because
 * only ToClip clamps them.
 */
#include "platform/media/synth.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr double kTwoPi = 6.283185307179586;

float Wave(Waveform w, double phase) {  // phase in [0, 1)
    switch (w) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Waveform::Triangle:
            // Runs from -1 at phase 0 through 0 at 0.25 to 1 at 0.5 and back, so unlike the sine
            // it does not start at zero.
            return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5));
        case Waveform::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0;
}

uint32_t NextNoise(uint32_t& s) {  // xorshift32
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}
}  // namespace

// The fallback keeps the rate positive, since other methods divide by it.
SynthBuffer::SynthBuffer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 22050) {}

float SynthBuffer::length() const {
    return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

// At 22050 Hz, a start of 0.5 and a duration of 0.1 give [11025, 13230). A negative start moves to
// 0 with the duration unchanged. False means there is no sample to write, and the buffer stays as
// it was.
bool SynthBuffer::Span(float start, float duration, size_t& first, size_t& last) {
    if (duration <= 0) return false;
    start = std::max(0.0f, start);
    first = static_cast<size_t>(std::lround(static_cast<double>(start) * sampleRate_));
    last = first + static_cast<size_t>(std::lround(static_cast<double>(duration) * sampleRate_));
    if (last <= first) return false;
    if (samples_.size() < last) samples_.resize(last, 0.0f);
    return true;
}

SynthBuffer& SynthBuffer::Tone(float start, float duration, float hz, float amplitude,
                               Waveform wave, Envelope env) {
    return Sweep(start, duration, hz, hz, amplitude, wave, env);
}

SynthBuffer& SynthBuffer::Sweep(float start, float duration, float fromHz, float toHz,
                                float amplitude, Waveform wave, Envelope env) {
    size_t first, last;
    if (!Span(start, duration, first, last)) return *this;
    const double n = static_cast<double>(last - first);
    // Equal steps in time multiply the pitch by equal factors: from 200 to 800 Hz the ratio is 4,
    // so halfway is 200 * 4^0.5 = 400 Hz.
    const bool exponential = fromHz > 0 && toHz > 0 && fromHz != toHz;
    const double ratio = exponential ? static_cast<double>(toHz) / fromHz : 1.0;
    double phase = 0;
    for (size_t i = first; i < last; ++i) {
        double u = static_cast<double>(i - first) / n;
        double hz = exponential ? fromHz * std::pow(ratio, u) : fromHz + (toHz - fromHz) * u;
        float t = static_cast<float>(static_cast<double>(i - first) / sampleRate_);
        samples_[i] += amplitude * env.Level(t, duration) * Wave(wave, phase);
        // Summing the phase step by step keeps the wave continuous while the pitch changes. Taking
        // off the whole part keeps it in the [0, 1) that Wave expects.
        phase += hz / sampleRate_;
        phase -= std::floor(phase);
    }
    return *this;
}

SynthBuffer& SynthBuffer::Noise(float start, float duration, float amplitude, Envelope env,
                                float cutoffHz, uint32_t seed) {
    size_t first, last;
    if (!Span(start, duration, first, last)) return *this;
    // A zero state would stay zero in xorshift, so seed 0 is replaced.
    uint32_t state = seed ? seed : 0x9e3779b9u;
    double alpha = 1.0, compensation = 1.0;
    if (cutoffHz > 0) {
        // At 22050 Hz a 1000 Hz cutoff gives alpha of about 0.248 and a gain of about 2.66.
        // Without a cutoff alpha stays 1 and y equals the white noise.
        alpha = 1.0 - std::exp(-kTwoPi * cutoffHz / sampleRate_);
        // A one-pole low-pass keeps sqrt(alpha / (2 - alpha)) of white noise's loudness.
        compensation = 1.0 / std::sqrt(alpha / (2.0 - alpha));
    }
    double y = 0;
    for (size_t i = first; i < last; ++i) {
        double white = static_cast<double>(NextNoise(state)) / 2147483647.5 - 1.0;
        y += alpha * (white - y);
        float t = static_cast<float>(static_cast<double>(i - first) / sampleRate_);
        samples_[i] += amplitude * env.Level(t, duration) * static_cast<float>(y * compensation);
    }
    return *this;
}

SynthBuffer& SynthBuffer::PadTo(float seconds) {
    size_t n =
        static_cast<size_t>(std::lround(std::max(0.0, static_cast<double>(seconds)) * sampleRate_));
    if (samples_.size() < n) samples_.resize(n, 0.0f);
    return *this;
}

SynthBuffer& SynthBuffer::Scale(float gain) {
    for (float& s : samples_) s *= gain;
    return *this;
}

AudioClip SynthBuffer::ToClip(std::string name, SampleFormat format) const {
    if (format == SampleFormat::Float32) {
        std::vector<float> out(samples_.size());
        std::transform(samples_.begin(), samples_.end(), out.begin(),
                       [](float s) { return std::clamp(s, -1.0f, 1.0f); });
        return AudioClip::FromFloat(std::move(name), sampleRate_, 1, std::move(out));
    }
    std::vector<int16_t> out(samples_.size());
    // Clamping first keeps loud mixes from overflowing 16 bits: a sum of 1.5 becomes 32767, and
    // -1.5 becomes -32767.
    std::transform(samples_.begin(), samples_.end(), out.begin(), [](float s) {
        return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return AudioClip::FromInt16(std::move(name), sampleRate_, 1, std::move(out));
}

}  // namespace platform
