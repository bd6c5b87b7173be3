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
    static std::mt19937& Engine();
};

}  // namespace platform
