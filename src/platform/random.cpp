#include "platform/random.h"

#include <algorithm>

namespace platform {

std::mt19937& Random::Engine() {
    static std::mt19937 engine(5489u);
    return engine;
}

void Random::Seed(uint32_t seed) {
    Engine().seed(seed);
}

void Random::SeedFromEntropy() {
    std::random_device rd;
    Engine().seed(rd());
}

// The engine's output sequence is fixed by the standard; the standard library's distributions are
// not (they differ between implementations), so draws are mapped from the raw 32-bit outputs here.

uint32_t Random::Below(uint64_t span) {
    // Uniform in [0, span) for 1 <= span <= 2^32, by rejection: outputs at or above the largest
    // multiple of `span` are drawn again, so every result is equally likely.
    constexpr uint64_t kOutputs = uint64_t{1} << 32;
    const uint64_t limit = kOutputs - kOutputs % span;
    for (;;) {
        const uint64_t x = Engine()();
        if (x < limit) return static_cast<uint32_t>(x % span);
    }
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a closed interval: one of 2^24 + 1 evenly spaced steps of [0, 1], both ends included.
    constexpr uint32_t kSteps = (1u << 24);
    const float t = static_cast<float>(Below(uint64_t{kSteps} + 1)) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace platform
