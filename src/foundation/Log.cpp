/*
 * Formats printf-style messages and hands them to the installed sink, or to stderr when there is
 * none. The logging calls differ only in level, "Orrery: " prefix and closing newline, and all end
 * in emit. A separate set remembers which keys have been seen, so that a caller can act on a first
 * occurrence alone.
 */
#include "foundation/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace {
// Guards the sink and stays locked while it runs, so a sink must not log or call setSink: the
// mutex is not recursive.
std::mutex sinkMutex;
Log::Sink& sink() {
    static Log::Sink current;
    return current;
}

std::string format(const char* format, va_list args) {
    // Measuring uses up an argument list, so it works on a copy and leaves args for the real pass.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error gives empty text, just as an empty message does.
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), '\0');
    // The extra byte is the string's own terminator: "abc" has length 3 and needs 4.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

void emit(LogLevel level, std::string text) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink()) {
        sink()(Log::Line{level, std::move(text)});
    } else {
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
    }
}
} // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void logLine(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(LogLevel::Info, text + "\n");
}

void logLine(LogLevel level, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(level, text + "\n");
}

void orreryLog(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(LogLevel::Info, "Orrery: " + text + "\n");
}

void orreryLog(LogLevel level, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(level, "Orrery: " + text + "\n");
}

// Adds no newline, so one message can be built up over several calls.
void logRaw(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(LogLevel::Info, text);
}

void logRaw(LogLevel level, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(level, text);
}

namespace {
struct FirstTimes {
    // Separate from sinkMutex, so a sink may call firstTime while it handles a line.
    std::mutex mutex;
    std::unordered_set<std::string> said;
};
FirstTimes& firstTimes() {
    static FirstTimes times;
    return times;
}
} // namespace

namespace Log {
bool firstTime(const std::string& key) {
    FirstTimes& times = firstTimes();
    std::lock_guard<std::mutex> lock(times.mutex);
    // insert reports true only when the key was new; testing and marking happen under one lock, so
    // two threads cannot both be first.
    return times.said.insert(key).second;
}

void forgetFirstTimesForTesting() {
    FirstTimes& times = firstTimes();
    std::lock_guard<std::mutex> lock(times.mutex);
    times.said.clear();
}

// Hands back the previous sink so that the caller can restore it; an empty one returns output to
// stderr.
Sink setSink(Sink newSink) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    Sink previous = std::move(sink());
    sink() = std::move(newSink);
    return previous;
}
} // namespace Log
