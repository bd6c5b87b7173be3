// The coroutine types the runtime's routines use, as `platform::coro::...`. Compilers whose
// standard library has <coroutine> get it directly; older libc++ (the browser toolchain's) only
// ships the same machinery as <experimental/coroutine>, and this is the one place that knows.
#pragma once
#if __has_include(<coroutine>)
#include <coroutine>
namespace platform::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace platform::coro
#else
#include <experimental/coroutine>
namespace platform::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace platform::coro
#endif
