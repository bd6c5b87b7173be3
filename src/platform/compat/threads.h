// Whether this build can start threads. The browser build is made without -pthread (threads there
// need cross-origin isolation headers from the server), so the runtime's few threaded pieces run
// their work on the calling thread instead; this is the one place that decides.
#pragma once
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define FARMSTEAD_HAS_THREADS 0
#else
#define FARMSTEAD_HAS_THREADS 1
#endif
