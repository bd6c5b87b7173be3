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
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_EQ(device.played()[1].type, HapticType::SoftImpact);
}

TEST_F(Haptics, TheHeadlessRecordKeepsTheLatestPlaysInTheRoomItReserved) {
    HeadlessHaptics device;
    const size_t room = device.played().capacity();
    ASSERT_GE(room, HeadlessHaptics::kKept);
    // A long session: far more plays than the record keeps, each numbered by its type.
    constexpr int kPlays = 10000;
    for (int i = 0; i < kPlays; ++i) device.Play(static_cast<HapticType>(i % 9));
    EXPECT_EQ(device.played().capacity(), room);
    ASSERT_GE(device.played().size(), HeadlessHaptics::kKept / 2);
    ASSERT_LE(device.played().size(), HeadlessHaptics::kKept);
    // The latest plays, in order, ending with the last one.
    const size_t n = device.played().size();
    for (size_t k = 0; k < n; ++k)
        EXPECT_EQ(device.played()[k].type, static_cast<HapticType>((kPlays - n + k) % 9)) << k;
}

}  // namespace
