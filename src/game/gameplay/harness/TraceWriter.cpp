/*
 * Writes notifications as lines of JSON to a file this object owns. Recording builds a line from
 * the tick, the name and the sender's class, then turns the user info into text by walking its
 * values recursively. Lines may wait in the stdio buffer until a flush, a close or the summary.
 * Without an open file the writing calls do nothing.
 */
#include "game/gameplay/harness/TraceWriter.h"

#include "foundation/objects/Array.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace pello {

namespace {
std::string quoted(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so the bytes of UTF-8 text above 0x7f do not turn negative and fall into the
    // control character branch; they are copied as they are.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}

std::string real(double value) {
    // JSON has no NaN or infinity, so both are written as null.
    if (!std::isfinite(value)) return "null";
    if (value == 0) value = 0; // no "-0"
    char buffer[40];
    // Nine significant digits: a float's value, the same text on every machine.
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}
} // namespace

TraceWriter::~TraceWriter() {
    close();
}

bool TraceWriter::open(const std::string& path, std::string* error) {
    // Closes any earlier file first, so opening twice does not leak a handle. If the new file
    // cannot be opened, the writer stays closed.
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        if (error) *error = "cannot write the trace to " + path;
        return false;
    }
    return true;
}

void TraceWriter::close() {
    if (file_) std::fclose(file_);
    // Null marks the writer closed, so the destructor does not close the same handle again after
    // an explicit close.
    file_ = nullptr;
}

std::string TraceWriter::className(const Object* object) {
    if (!object) return "nil";
    // typeid of the dereferenced pointer gives the object's actual class, not Object.
    const char* mangled = typeid(*object).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence free as the deleter. When it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Searching backwards from position 0 matches only at the start; 7 is the length of the
    // prefix, so "pello::GameHUD" becomes "GameHUD".
    if (name.rfind("pello::", 0) == 0) name.erase(0, 7);
    return name;
}

// Arrays and dictionaries call back into this method for their items, so the values must not
// contain themselves.
std::string TraceWriter::json(const Value& value) {
    switch (value.type()) {
    case Value::Type::Nil:
        return "null";
    case Value::Type::Bool:
        return value.boolValue() ? "true" : "false";
    case Value::Type::Integer:
        return std::to_string(value.integerValue());
    case Value::Type::Real:
        return real(value.doubleValue());
    case Value::Type::String:
        return quoted(*value.string());
    case Value::Type::Array: {
        std::string out = "[";
        bool first = true;
        for (const Value& item : *value.array()) {
            if (!first) out += ",";
            first = false;
            out += json(item);
        }
        return out + "]";
    }
    case Value::Type::Dictionary: {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, item] : *value.dictionary()) {
            if (!first) out += ",";
            first = false;
            out += quoted(key) + ":" + json(item);
        }
        return out + "}";
    }
    case Value::Type::Bytes:
        return quoted("<data>");
    case Value::Type::Date:
        return real(value.date()->secondsSinceReferenceDate);
    case Value::Type::Object:
        return quoted(className(value.object()));
    }
    return "null";
}

std::string TraceWriter::lineFor(unsigned tick, const Notification& notification) {
    std::string line = "{\"tick\":" + std::to_string(tick) + ",\"name\":" + quoted(notification.name);
    // The "object" key is left out when there is no sender, while "info" is written as an empty
    // object when there is no user info.
    if (notification.sender) line += ",\"object\":" + quoted(className(notification.sender));
    line += ",\"info\":";
    line += notification.userInfo ? json(Value(notification.userInfo.get())) : "{}";
    return line + "}";
}

void TraceWriter::record(unsigned tick, const Notification& notification) {
    if (!file_) return;
    std::string line = lineFor(tick, notification);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file_);
}

void TraceWriter::flush() {
    if (file_) std::fflush(file_);
}

void TraceWriter::writeSummary(unsigned tick, const Dictionary* summary) {
    if (!file_) return;
    // The cast is there because Value takes a non-const pointer; json only reads through it.
    std::string line = "{\"tick\":" + std::to_string(tick) +
                       ",\"summary\":" + (summary ? json(Value(const_cast<Dictionary*>(summary))) : "{}") +
                       "}\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

} // namespace pello
