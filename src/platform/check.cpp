/*
 * Carries out failed checks: CheckFailed prints to stderr and aborts, while CheckLogged logs the
 * message and returns to its caller.
 */
#include "platform/check.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"

namespace platform::detail {

void CheckFailed(const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, message);
    std::fflush(stderr);
    std::abort();
}

void CheckLogged(const char* message, const char* /*file*/, int /*line*/) {
    Log::Error(message);
}

}  // namespace platform::detail
