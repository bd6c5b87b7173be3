// Tables of misuse at the runtime's public entries. Each case makes one wrong call and checks the
// safe return and that nothing changed; ExpectEachCheckLogs runs the cases as a release build
// meets them (under a CheckLoggingScope, in every build) and checks each logged one error naming
// the entry and the bad value.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>

#include "platform/check.h"
#include "platform/log.h"

namespace testing_support {

// Values that are not numbers, for the entries that refuse them.
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float kInf = std::numeric_limits<float>::infinity();

struct CheckCase {
    const char* what;              // the misuse, for the failure message
    std::function<void()> misuse;  // the call, with expectations on what it returned and left
    const char* logged;            // a part of the error the call logs
};

inline void ExpectEachCheckLogs(std::initializer_list<CheckCase> cases) {
    platform::CheckLoggingScope logging;
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        platform::LogCapture log;
        c.misuse();
        int errors = 0;
        for (const auto& line : log.Lines()) errors += line.level == platform::LogLevel::Error;
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged));
    }
}

}  // namespace testing_support
