// Checks at the runtime's edges: programmer errors such as a scene index out of range, a dead
// handle dereferenced, a tween on a target that is gone or a component added to a destroyed
// object. The message names the entry and the bad value ("scene: LoadScene of \"Nowhere\": no such
// scene"); it is built only when the check fails.
//
// PLATFORM_DEBUG_CHECK(cond, message[, value]) guards a public entry. Where NDEBUG is not defined
// (Debug and the sanitizer builds) a failed check prints its message with the file and line and
// aborts, so the fault shows where it happens; in release builds it logs the message as an error
// and returns from the calling function (with `value`, if given), changing nothing. A test of
// misuse holds a CheckLoggingScope to take the release path in every build.
//
// PLATFORM_DEBUG_ASSERT(cond, message) is for places with no safe way back (a reference to hand
// out): debug builds stop as above, release builds do nothing.
#pragma once
#include <string_view>

namespace platform {

// While one lives, failed checks log and return in debug builds too (tests of misuse).
class CheckLoggingScope {
  public:
    CheckLoggingScope();
    ~CheckLoggingScope();
    CheckLoggingScope(const CheckLoggingScope&) = delete;
    CheckLoggingScope& operator=(const CheckLoggingScope&) = delete;
};

namespace detail {
// Stops the program in debug builds (unless a CheckLoggingScope lives); otherwise logs `message`.
void CheckFailed(std::string_view message, const char* file, int line);
[[noreturn]] void AssertFailed(std::string_view message, const char* file, int line);
}  // namespace detail

}  // namespace platform

#define PLATFORM_DEBUG_CHECK(cond, message, ...)                            \
    do {                                                                    \
        if (!(cond)) [[unlikely]] {                                         \
            ::platform::detail::CheckFailed((message), __FILE__, __LINE__); \
            return __VA_ARGS__;                                             \
        }                                                                   \
    } while (0)

#ifndef NDEBUG
#define PLATFORM_DEBUG_ASSERT(cond, message)                                          \
    do {                                                                              \
        if (!(cond)) ::platform::detail::AssertFailed((message), __FILE__, __LINE__); \
    } while (0)
#else
#define PLATFORM_DEBUG_ASSERT(cond, message) \
    do {                                     \
    } while (0)
#endif
