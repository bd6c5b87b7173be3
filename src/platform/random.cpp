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

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}

float Random::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    // Draw on a closed interval: a 24-bit integer mapped onto [0, 1] reaches both ends.
    constexpr uint32_t kSteps = (1u << 24);
    std::uniform_int_distribution<uint32_t> d(0, kSteps);
    float t = static_cast<float>(d(Engine())) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace platform
