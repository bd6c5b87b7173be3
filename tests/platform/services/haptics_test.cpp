/*
 * Checks that the switch on HapticService decides whether a HeadlessHaptics device records a play,
 * and that Play with just a type carries the default options.
 */
#include "platform/services/haptics.h"

#include <gtest/gtest.h>

#include "support/runtime_fixture.h"

namespace {
using namespace platform;

class Haptics : public testing_support::RuntimeTest {};

TEST_F(Haptics, SwitchedOffPlaysNothing) {
    HeadlessHaptics device;
    device.Play(HapticType::Success);
    ASSERT_EQ(device.played().size(), 1u);
    EXPECT_EQ(device.played()[0].type, HapticType::Success);
    EXPECT_TRUE(device.played()[0].options.rumbleOnControllers);
    EXPECT_FALSE(device.played()[0].options.vibrateWithoutPatterns);

    HapticService::SetHapticsActive(false);
    device.Play(HapticType::Warning);
    device.Play(HapticType::MediumImpact);
    EXPECT_EQ(device.played().size(), 1u);

    HapticService::SetHapticsActive(true);
    device.Play(HapticType::SoftImpact);
    // Two, not four: the plays made while switched off are dropped, not held back until haptics
    // are active again.
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_EQ(device.played()[1].type, HapticType::SoftImpact);
}

}  // namespace
