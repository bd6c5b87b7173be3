// Fixture for tests that drive the runtime: a clean runtime, a seeded random generator, the
// headless screen, and helpers to run frames on the fixed 1/60 s clock.
#pragma once
#include <gtest/gtest.h>

#include "platform/runtime.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

class RuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    static void Frames(int n);
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    static void RunSeconds(float seconds);
    static platform::Runtime& rt() { return platform::Runtime::Get(); }
};

}  // namespace testing_support
