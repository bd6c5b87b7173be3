// Checks of the runtime's preconditions: programmer errors such as a scene index out of range, a
// dead handle dereferenced, or a component added to a destroyed object. Where NDEBUG is not defined
// (Debug and the sanitizer builds) a failed check prints its message with the file and line and
// aborts, so the fault shows where it happens. In release builds PLATFORM_CHECK logs an error and
// returns from the calling function (with the value given after the message, if any), and
// PLATFORM_DEBUG_CHECK, for places with no safe value to return, does nothing.
#pragma once

namespace platform::detail {
[[noreturn]] void CheckFailed(const char* message, const char* file, int line);
void CheckLogged(const char* message, const char* file, int line);
}  // namespace platform::detail

#ifndef NDEBUG
#define PLATFORM_CHECK(cond, message, ...)                                           \
    do {                                                                             \
        if (!(cond)) ::platform::detail::CheckFailed((message), __FILE__, __LINE__); \
    } while (0)
#define PLATFORM_DEBUG_CHECK(cond, message) PLATFORM_CHECK(cond, message)
#else
#define PLATFORM_CHECK(cond, message, ...)                                  \
    do {                                                                    \
        if (!(cond)) {                                                      \
            ::platform::detail::CheckLogged((message), __FILE__, __LINE__); \
            return __VA_ARGS__;                                             \
        }                                                                   \
    } while (0)
#define PLATFORM_DEBUG_CHECK(cond, message) \
    do {                                    \
    } while (0)
#endif
