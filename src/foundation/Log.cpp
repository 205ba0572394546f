#include "foundation/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {
std::mutex sinkMutex;
Log::Sink& sink() {
    static Log::Sink current;
    return current;
}

std::string format(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

void emit(const std::string& text) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink()) {
        sink()(text);
    } else {
        std::fputs(text.c_str(), stderr);
        std::fflush(stderr);
    }
}
} // namespace

void logLine(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(text + "\n");
}

void orreryLog(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit("Orrery: " + text + "\n");
}

void logRaw(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = format(fmt, args);
    va_end(args);
    emit(text);
}

namespace Log {
Sink setSink(Sink newSink) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    Sink previous = std::move(sink());
    sink() = std::move(newSink);
    return previous;
}

Capture::Capture() {
    previous_ = setSink([this](const std::string& line) { text_ += line; });
}

Capture::~Capture() {
    setSink(std::move(previous_));
}
} // namespace Log
