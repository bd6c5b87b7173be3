// Misuse at the haptics entry: a pattern number that names none plays nothing and logs.
#include <gtest/gtest.h>

#include <memory>

#include "platform/services/haptics.h"
#include "support/check_table.h"

using namespace platform;

TEST(ServiceChecks, AHapticPatternThatIsNoneLogsAndPlaysNothing) {
    auto haptics = std::make_shared<HeadlessHaptics>();
    HapticService::Use(haptics);
    HapticService::SetHapticsActive(true);
    testing_support::ExpectEachCheckLogs({
        {"pattern 40",
         [&] {
             haptics->Play(static_cast<HapticType>(40));
             EXPECT_TRUE(haptics->played().empty());
         },
         "haptics: Play of pattern 40: no such pattern"},
    });
    haptics->Play(HapticType::Success);
    EXPECT_EQ(haptics->played().size(), 1u);
    HapticService::Use(nullptr);
}
