#pragma once
// The console log. Every line carries a severity; the text printed is the line as written (the
// severity is not printed), so a line reads the same whatever its level. Engine lines carry the
// "Orrery: " prefix. A sink can take the lines instead of standard error (tests, fuzz drivers).
#include <functional>
#include <string>

#if defined(__GNUC__)
#define PELLO_PRINTF(a, b) __attribute__((format(printf, a, b)))
#else
#define PELLO_PRINTF(a, b)
#endif

// Debug: detail for whoever traces a fault. Info: what the program does. Warning: something was
// refused, skipped or replaced by a fallback, and the program goes on. Error: something failed that
// the program needed (a file it cannot write, a device it cannot open).
enum class LogLevel { Debug, Info, Warning, Error };
const char* logLevelName(LogLevel level);

// A line at information level.
void logLine(const char* format, ...) PELLO_PRINTF(1, 2);
void logLine(LogLevel level, const char* format, ...) PELLO_PRINTF(2, 3);
// An engine line: "Orrery: " + text.
void orreryLog(const char* format, ...) PELLO_PRINTF(1, 2);
void orreryLog(LogLevel level, const char* format, ...) PELLO_PRINTF(2, 3);
// Text printed as it stands (no newline added), for the lines the system prints raw.
void logRaw(const char* format, ...) PELLO_PRINTF(1, 2);
void logRaw(LogLevel level, const char* format, ...) PELLO_PRINTF(2, 3);

namespace Log {
struct Line {
    LogLevel level;
    std::string text; // as printed, with its newline
};
using Sink = std::function<void(const Line& line)>;
// Replaces where lines go (standard error by default); an empty sink restores the default.
// Answers the previous sink.
Sink setSink(Sink sink);
// For lines said once however often their cause comes back (a missing frame asked for by every
// coin): answers true the first time the process meets `key`, false after. Keys name their
// sayer ("Orrery missing frame coin.png"), so that two sayers never share one.
bool firstTime(const std::string& key);
// The process forgets which lines it said, as a fresh one has it.
void forgetFirstTimesForTesting();
} // namespace Log
