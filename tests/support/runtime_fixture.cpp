/*
 * Resets the shared runtime around each test and steps it in fixed frames.
 */
#include "support/runtime_fixture.h"

#include <cmath>

#include "platform/random.h"
#include "platform/screen.h"
#include "platform/time.h"

namespace testing_support {

void RuntimeTest::SetUp() {
    platform::Runtime::Reset();
    platform::Random::Seed(1234);
    platform::Screen::SetSize(1080, 1920);
}

void RuntimeTest::TearDown() {
    platform::Runtime::Reset();
}

void RuntimeTest::Frames(int n) {
    for (int i = 0; i < n; ++i) platform::Runtime::Get().Frame(kFrame);
}

void RuntimeTest::RunSeconds(float seconds) {
    // Subtracting a little before rounding up keeps float noise, such as 15.000001 for 0.25
    // seconds, from adding a frame.
    Frames(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f)));
}

}  // namespace testing_support
