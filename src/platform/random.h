// The shared uniform random generator. Integer draws exclude the upper bound, real draws include
// both bounds. The game seeds it from entropy at start-up; tests and the headless runner seed it.
#pragma once
#include <cstdint>
#include <random>

namespace platform {

class Random {
  public:
    static void Seed(uint32_t seed);
    static void SeedFromEntropy();
    // Uniform in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform in [min, max]; the bounds may come in either order.
    static float Range(float min, float max);
    // Uniform in [0, 1].
    static float Value();
    // The engine (mt19937, whose output sequence is the same everywhere).
    static std::mt19937& Engine();
    // Uniform in [0, span), 1 <= span <= 2^32, mapped from the engine's raw outputs.
    static uint32_t Below(uint64_t span);
};

}  // namespace platform
