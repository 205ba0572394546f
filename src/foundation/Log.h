#pragma once
// The console log. Engine lines carry the "Orrery: " prefix. Tests can capture lines with a sink.
#include <functional>
#include <string>

#if defined(__GNUC__)
#define PELLO_PRINTF(a, b) __attribute__((format(printf, a, b)))
#else
#define PELLO_PRINTF(a, b)
#endif

void logLine(const char* format, ...) PELLO_PRINTF(1, 2);
// An engine line: "Orrery: " + text.
void orreryLog(const char* format, ...) PELLO_PRINTF(1, 2);
// Text printed as it stands (no newline added), for the lines the system prints raw.
void logRaw(const char* format, ...) PELLO_PRINTF(1, 2);

namespace Log {
using Sink = std::function<void(const std::string& line)>;
// Replaces where lines go (standard error by default); an empty sink restores the default.
// Answers the previous sink.
Sink setSink(Sink sink);

// Captures every line while alive (tests).
class Capture {
  public:
    Capture();
    ~Capture();
    const std::string& text() const { return text_; }
    bool contains(const std::string& part) const { return text_.find(part) != std::string::npos; }
    void clear() { text_.clear(); }

  private:
    std::string text_;
    Sink previous_;
};
} // namespace Log
