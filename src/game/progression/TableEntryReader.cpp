/*
 * Turns the loosely typed values of one entry into checked C++ values. The typed reads look their
 * key up through value(), test the type and range they found, and on a mismatch log through
 * complain() and return the caller's fallback. readNumbers has no fallback and drops bad elements
 * one by one. The dictionary is held as a plain pointer, so it must outlive the reader.
 */
#include "game/progression/TableEntryReader.h"

#include "foundation/Array.h"
#include "foundation/Log.h"

#include <cmath>
#include <limits>

namespace pello {

namespace {
// value() returns a reference, so the nil it gives without a dictionary has to outlive the call.
const Value& nilValue() {
    static const Value nil;
    return nil;
}
} // namespace

TableEntryReader::TableEntryReader(const Dictionary* values, std::string table, std::string entry)
    : values_(values), table_(std::move(table)), entry_(std::move(entry)) {}

const Value& TableEntryReader::value(const std::string& key) const {
    return values_ ? values_->valueForKey(key) : nilValue();
}

bool TableEntryReader::has(const std::string& key) const {
    return !value(key).isNil();
}

// Looks the key up again to tell absent from unusable; a number out of range is therefore reported
// as "has a wrong".
void TableEntryReader::complain(const std::string& key, const char* expected, const char* fallback) const {
    const char* problem = value(key).isNil() ? "has no" : "has a wrong";
    logLine(LogLevel::Warning, "%s: entry \"%s\" %s \"%s\" (%s); using %s", table_.c_str(), entry_.c_str(),
            problem, key.c_str(), expected, fallback);
}

bool TableEntryReader::readBool(const std::string& key, bool fallback) const {
    const Value& v = value(key);
    // An integer passes as a boolean, but a text such as "YES" does not and gives the fallback.
    if (v.type() == Value::Type::Bool || v.type() == Value::Type::Integer) return v.boolValue(fallback);
    complain(key, "a boolean", fallback ? "YES" : "NO");
    return fallback;
}

int TableEntryReader::readInt(const std::string& key, int fallback) const {
    const Value& v = value(key);
    if (v.type() == Value::Type::Integer || v.type() == Value::Type::Real) {
        double number = v.doubleValue(fallback);
        // The range is tested before the cast because converting a double that int cannot hold is
        // undefined. The cast cuts the fraction: 2.9 gives 2 and -2.9 gives -2.
        if (std::isfinite(number) && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    complain(key, "a whole number", std::to_string(fallback).c_str());
    return fallback;
}

float TableEntryReader::readFloat(const std::string& key, float fallback) const {
    const Value& v = value(key);
    if (v.type() == Value::Type::Integer || v.type() == Value::Type::Real) {
        double number = v.doubleValue(fallback);
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    }
    complain(key, "a number", std::to_string(fallback).c_str());
    return fallback;
}

std::string TableEntryReader::readString(const std::string& key, const std::string& fallback) const {
    const Value& v = value(key);
    if (v.type() == Value::Type::String) return v.stringValue(fallback);
    complain(key, "a text", ("\"" + fallback + "\"").c_str());
    return fallback;
}

std::vector<float> TableEntryReader::readNumbers(const std::string& key) const {
    std::vector<float> numbers;
    Array* list = value(key).array();
    if (!list) {
        complain(key, "a list of numbers", "none");
        return numbers;
    }
    for (const Value& element : *list) {
        // A dropped element closes the gap: 1, "x", 3 gives {1, 3}, so a position in the result
        // need not match the position in the table.
        double number = element.doubleValue(std::nan(""));
        if (!element.isNumber() || !std::isfinite(number) ||
            std::fabs(number) > std::numeric_limits<float>::max()) {
            logLine(LogLevel::Warning, "%s: entry \"%s\" has a \"%s\" element that is not a number; left out",
                    table_.c_str(), entry_.c_str(), key.c_str());
            continue;
        }
        numbers.push_back(static_cast<float>(number));
    }
    return numbers;
}

} // namespace pello
