/*
 * Scopes raise and lower one shared atomic count, which CheckFailed reads in debug builds to pick
 * between aborting and logging; AssertFailed never reads it.
 */
#include "platform/check.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/log.h"

namespace platform {
namespace {
std::atomic<int> g_loggingScopes{0};

#ifndef NDEBUG
constexpr bool kStopOnFailedCheck = true;
#else
constexpr bool kStopOnFailedCheck = false;
#endif
}  // namespace

CheckLoggingScope::CheckLoggingScope() {
    ++g_loggingScopes;
}
CheckLoggingScope::~CheckLoggingScope() {
    --g_loggingScopes;
}

namespace detail {

void AssertFailed(std::string_view message, const char* file, int line) {
    // The message is a view with no promised terminating NUL, so its length is passed as the
    // precision.
    std::fprintf(stderr, "%s:%d: check failed: %.*s\n", file, line,
                 static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

void CheckFailed(std::string_view message, const char* file, int line) {
    if (kStopOnFailedCheck && g_loggingScopes.load() == 0) AssertFailed(message, file, line);
    Log::Error(message);
}

}  // namespace detail
}  // namespace platform
