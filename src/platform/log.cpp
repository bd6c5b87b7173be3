/*
 * Passes each log line to the sink shared by the whole process, or to stderr when none is set. The
 * level functions all lead to Write, which copies the sink under a mutex and calls it after
 * unlocking. LogCapture swaps in a sink that records lines and puts the previous one back when it
 * is destroyed.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {
// A function-local static is built on first use, so logging also works from other files' static
// initializers.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    // The line is copied into a buffer this thread reuses (no heap once it has grown), unless a
    // sink logs while it is handed one.
    thread_local std::string buffer;
    thread_local int depth = 0;
    std::string nested;
    std::string& line = depth == 0 ? buffer : nested;
    line.assign(text.data(), text.size());
    // Counts nested calls on this thread; the destructor lowers the count even when the sink
    // throws.
    struct Depth {
        int& d;
        explicit Depth(int& x) : d(x) { ++d; }
        ~Depth() { --d; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;
    } scope(depth);
    // Called from a copy with the mutex released, so a sink may itself log or call SetSink without
    // deadlocking.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = CurrentSink();
    }
    if (sink) {
        sink(level, line);
    } else {
        std::fprintf(stderr, "%s: %s\n", LogLevelName(level), line.c_str());
    }
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

// The sink holds this object's address. Captures may nest, but must end in reverse order, since
// each restores the sink it found.
LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

// Counts lines, not occurrences: a line holding the text twice adds one. An empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace platform
