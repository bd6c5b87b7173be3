/*
 * Supplies frame lengths, either constant or pseudo-random around a nominal step that the
 * constructors clamp. The random source advances four words of state with each draw, so an added
 * or dropped draw changes every later step.
 */
#include "platform/automation/frame_steps.h"

#include <algorithm>
#include <cstdio>

namespace platform::automation {
namespace {
std::string Hz(float hz) {
    char text[32];
    std::snprintf(text, sizeof text, "%g Hz", static_cast<double>(hz));
    return text;
}

// k must stay within 1 to 31, since a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

FixedSteps::FixedSteps(float hz)
    : hz_(hz), step_(std::clamp(1.0f / hz, kShortestStep, kLongestStep)) {}

std::string FixedSteps::Describe() const {
    return Hz(hz_);
}

JitteredSteps::JitteredSteps(float hz, float jitter, uint32_t seed)
    : hz_(hz), step_(std::clamp(1.0f / hz, kShortestStep, kLongestStep)), jitter_(jitter) {
    // splitmix32 spreads one seed over the four words (never all zero).
    uint32_t z = seed;
    for (uint32_t& word : state_) {
        z += 0x9e3779b9u;
        uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85ebca6bu;
        x = (x ^ (x >> 13)) * 0xc2b2ae35u;
        word = x ^ (x >> 16);
    }
}

uint32_t JitteredSteps::Draw() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

float JitteredSteps::Unit() {
    // A float holds 24 bits exactly, so the largest result is 16777215/16777216 and rounding never
    // yields 1.
    return static_cast<float>(Draw() >> 8) * (1.0f / 16777216.0f);
}

float JitteredSteps::Next() {
    float step;
    // Either branch takes one more draw, so each step uses exactly two.
    if (Draw() % kLongFrameEvery == 0) {
        // At 60 Hz long frames start at 0.033 s; at 20 Hz or below, both ends are 0.1 s.
        const float shortest = std::min(2 * step_, kLongestStep);
        step = shortest + (kLongestStep - shortest) * Unit();
    } else {
        step = step_ + (2 * Unit() - 1) * jitter_;
    }
    // Large jitter needs this: 60 Hz with 0.02 s could otherwise reach -0.003 s.
    return std::clamp(step, kShortestStep, kLongestStep);
}

std::string JitteredSteps::Describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "%s, jitter %g s", Hz(hz_).c_str(),
                  static_cast<double>(jitter_));
    return text;
}

std::unique_ptr<FrameSteps> MakeFrameSteps(float hz, float jitter, uint32_t seed) {
    if (jitter > 0) return std::make_unique<JitteredSteps>(hz, jitter, seed);
    return std::make_unique<FixedSteps>(hz);
}

}  // namespace platform::automation
