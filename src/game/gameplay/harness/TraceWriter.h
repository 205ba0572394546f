#pragma once
// The play harness's trace: one JSON object a line for every notification (the tick, the name,
// the sender's class and the user-info dictionary: numbers, strings and booleans as themselves,
// other objects as their class name), then one summary line. The same run gives the same bytes.
#include "foundation/events/NotificationCenter.h"

#include <cstdio>
#include <string>

namespace pello {

class TraceWriter {
  public:
    TraceWriter() = default;
    ~TraceWriter();
    TraceWriter(const TraceWriter&) = delete;
    TraceWriter& operator=(const TraceWriter&) = delete;

    // Opens (truncates) the file; false with the reason when it cannot be written.
    bool open(const std::string& path, std::string* error);
    bool isOpen() const { return file_ != nullptr; }
    void record(unsigned tick, const Notification& notification);
    void writeSummary(unsigned tick, const Dictionary* summary);
    void flush();
    void close();

    // The JSON line of a notification (without the newline).
    static std::string lineFor(unsigned tick, const Notification& notification);
    static std::string json(const Value& value);
    // The class name of an object as the trace writes it (no namespace).
    static std::string className(const Object* object);

  private:
    std::FILE* file_ = nullptr;
};

} // namespace pello
