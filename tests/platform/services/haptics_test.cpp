/*
 * Plays haptics on a headless device and reads back the record it keeps of them. One test turns
 * the service-wide switch off and on between plays; the other overruns the record to show that it
 * stays bounded in one buffer.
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

    // The switch is static on HapticService, so it governs a device that already exists. Both
    // plays below leave no entry, and the next recorded one lands at index 1.
    HapticService::SetHapticsActive(false);
    device.Play(HapticType::Warning);
    device.Play(HapticType::MediumImpact);
    EXPECT_EQ(device.played().size(), 1u);

    HapticService::SetHapticsActive(true);
    device.Play(HapticType::SoftImpact);
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_EQ(device.played()[1].type, HapticType::SoftImpact);
}

// A long headless session: the record keeps the latest plays in the room it was made with.
TEST_F(Haptics, RecorderKeepsTheLatestPlaysInFixedRoom) {
    HeadlessHaptics device;
    const auto* room = device.played().data();
    // Three times the room and five more, so old entries have to be dropped repeatedly, not just
    // once.
    const size_t plays = HeadlessHaptics::kKept * 3 + 5;
    for (size_t i = 0; i < plays; ++i)
        device.Play(i % 2 ? HapticType::Warning : HapticType::Success);
    device.Play(HapticType::HeavyImpact);
    EXPECT_EQ(device.played().data(), room);
    EXPECT_LE(device.played().size(), HeadlessHaptics::kKept);
    // The record may shed old entries in bulk, but must still hold at least half its room.
    EXPECT_GE(device.played().size(), HeadlessHaptics::kKept / 2);
    EXPECT_EQ(device.played().back().type, HapticType::HeavyImpact);
    // Oldest first: the play before the last is the loop's last.
    EXPECT_EQ(device.played()[device.played().size() - 2].type,
              (plays - 1) % 2 ? HapticType::Warning : HapticType::Success);
}

}  // namespace
