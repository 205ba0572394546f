/*
 * Formats a printf-style line at whatever length it needs and passes it on at debug level,
 * skipping the formatting altogether while logging is off.
 */
#include "cvutils/board/DevelopmentLog.h"

#include "cvutils/MakerService.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace pello {

bool DevelopmentLog::enabled() {
    return MakerService::shouldLog();
}

void DevelopmentLog::line(const char* format, ...) {
    if (!enabled()) return;
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it takes a copy and leaves args for the
    // pass that writes.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A failed measurement is negative and counts as 0; the extra byte holds the terminator.
    std::vector<char> text(std::size_t(size > 0 ? size : 0) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    // Passing the text through "%s" keeps a percent sign in it from being read as a format.
    logLine(LogLevel::Debug, "%s", text.data());
}

} // namespace pello
