/*
 * Turns loosely typed table values into checked C++ ones. Each read looks its value up by key,
 * tests type and range, and on failure logs a warning and returns a substitute instead of
 * stopping. The numeric reads share tableNumberWithin as their filter, so single numbers, prices
 * and list elements are judged alike. Reads change nothing in the reader and can come in any
 * order, but the dictionary has to outlive it, because only a raw pointer is kept.
 */
#include "game/shell/data/TableEntryReader.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"

#include <cmath>
#include <cstdio>

namespace pello {

namespace {
// value() returns a reference, so the nil it gives without a dictionary has to outlive the call.
const Value& tableReaderNil() {
    static const Value nil;
    return nil;
}

std::string tableFileName(const std::string& table) {
    const std::string extension = ".plist";
    // The size test comes first so that the subtraction below cannot wrap for short names. "suits"
    // becomes "suits.plist", and "suits.plist" stays as it is.
    bool named = table.size() > extension.size() &&
                 table.compare(table.size() - extension.size(), extension.size(), extension) == 0;
    return named ? table : table + extension;
}

// Whole numbers in full (10000000, not 1e+07), others as short as they read.
std::string tableNumberText(double number) {
    char text[48];
    // Below 1e15 a double holds whole numbers exactly and the text fits the buffer. Larger ones
    // take the short form, so the float maximum prints as 3.40282e+38.
    if (std::trunc(number) == number && std::fabs(number) < 1e15)
        std::snprintf(text, sizeof text, "%.0f", number);
    else
        std::snprintf(text, sizeof text, "%g", number);
    return text;
}

std::string tableRangeText(double lowest, double highest, const char* kind = "a number") {
    return std::string(kind) + " within " + tableNumberText(lowest) + ".." + tableNumberText(highest);
}

bool isWholeNumber(double number) {
    return std::trunc(number) == number;
}
} // namespace

std::optional<double> tableNumberWithin(const Value& value, double lowest, double highest) {
    if (value.type() != Value::Type::Integer && value.type() != Value::Type::Real) return std::nullopt;
    double number = value.doubleValue(0.0);
    // NaN compares false with both bounds, so without the finite test it would pass as in range.
    // The bounds themselves are accepted.
    if (!std::isfinite(number) || number < lowest || number > highest) return std::nullopt;
    return number;
}

TableEntryReader::TableEntryReader(const Dictionary* values, std::string table, std::string entry)
    : values_(values), table_(std::move(table)), entry_(std::move(entry)) {}

const Value& TableEntryReader::value(const std::string& key) const {
    // Without a dictionary every key counts as missing, so the reads take their fallbacks rather
    // than dereference null.
    return values_ ? values_->valueForKey(key) : tableReaderNil();
}

bool TableEntryReader::has(const std::string& key) const {
    return !value(key).isNil();
}

std::string TableEntryReader::place() const {
    if (entry_.empty()) return tableFileName(table_);
    return tableFileName(table_) + ": entry \"" + entry_ + "\"";
}

void TableEntryReader::complain(const std::string& key, const char* expected,
                                const std::string& fallback) const {
    // A present value of the wrong type or out of range is worded differently from an absent key.
    const char* problem = value(key).isNil() ? "has no" : "has a wrong";
    logLine(LogLevel::Warning, "%s %s \"%s\" (%s expected); using %s", place().c_str(), problem, key.c_str(),
            expected, fallback.c_str());
}

void TableEntryReader::reportUnusable(const std::string& key, const char* expected) const {
    const char* problem = value(key).isNil() ? "has no" : "has a wrong";
    logLine(LogLevel::Warning, "%s %s \"%s\" (%s expected); the entry is left out", place().c_str(), problem,
            key.c_str(), expected);
}

bool TableEntryReader::readBool(const std::string& key, bool fallback) const {
    const Value& v = value(key);
    // Integers are accepted as booleans too; reals and texts are refused.
    if (v.type() == Value::Type::Bool || v.type() == Value::Type::Integer) return v.boolValue(fallback);
    complain(key, "a boolean", fallback ? "YES" : "NO");
    return fallback;
}

int TableEntryReader::readInt(const std::string& key, int fallback) const {
    return readInt(key, fallback, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// The range is tested before the fraction is cut: within 0..4, a 4.5 is refused rather than read
// as 4, and -0.5 rather than as 0. This order also keeps the cast inside what an int can hold.
int TableEntryReader::readInt(const std::string& key, int fallback, int lowest, int highest) const {
    // Whole numbers written as reals (3.0) are read as they are; 2.5 is cut toward zero.
    if (std::optional<double> number = tableNumberWithin(value(key), lowest, highest))
        return static_cast<int>(*number);
    // The full int range means the caller set no limits, so the warning leaves them out.
    bool anyInt = lowest == std::numeric_limits<int>::min() && highest == std::numeric_limits<int>::max();
    std::string expected = anyInt ? "a whole number" : tableRangeText(lowest, highest, "a whole number");
    complain(key, expected.c_str(), std::to_string(fallback));
    return fallback;
}

float TableEntryReader::readFloat(const std::string& key, float fallback) const {
    // The lower bound is the negated maximum because numeric_limits<float>::min() is the smallest
    // positive normal value, not the most negative one.
    float most = std::numeric_limits<float>::max();
    return readFloat(key, fallback, -most, most);
}

float TableEntryReader::readFloat(const std::string& key, float fallback, float lowest, float highest) const {
    if (std::optional<double> number = tableNumberWithin(value(key), lowest, highest))
        return static_cast<float>(*number);
    bool anyFloat =
        lowest == -std::numeric_limits<float>::max() && highest == std::numeric_limits<float>::max();
    std::string expected = anyFloat ? "a number" : tableRangeText(lowest, highest);
    complain(key, expected.c_str(), tableNumberText(fallback));
    return fallback;
}

std::string TableEntryReader::readString(const std::string& key, const std::string& fallback) const {
    const Value& v = value(key);
    if (v.type() == Value::Type::String) return v.stringValue(fallback);
    complain(key, "a text", "\"" + fallback + "\"");
    return fallback;
}

int TableEntryReader::readPrice(const std::string& key) const {
    std::optional<double> price = tableNumberWithin(value(key), 0, TableLimits::kMaximumPrice);
    // Unlike readInt, a fraction is not cut here: a price of 2.5 is refused and becomes
    // kUnpayablePrice, not 2.
    if (price && isWholeNumber(*price)) return static_cast<int>(*price);
    complain(key, "a whole price within 0..10000000", "a price no balance can pay");
    return TableLimits::kUnpayablePrice;
}

std::vector<int> TableEntryReader::readPrices(const std::string& key) const {
    std::vector<int> prices;
    // A missing list is logged, while an empty one gives the same empty result silently.
    Array* list = value(key).array();
    if (!list) {
        complain(key, "a list of prices", "none");
        return prices;
    }
    std::size_t position = 0;
    for (const Value& element : *list) {
        std::optional<double> price = tableNumberWithin(element, 0, TableLimits::kMaximumPrice);
        if (price && isWholeNumber(*price)) {
            prices.push_back(static_cast<int>(*price));
        } else {
            logLine(LogLevel::Warning,
                    "%s has a wrong \"%s\" element %zu (a whole price within 0..10000000 expected); that "
                    "level costs a price no balance can pay",
                    place().c_str(), key.c_str(), position);
            // With 100, a text and 300 in the list, the result is 100, kUnpayablePrice, 300, so
            // index 2 still finds its own price.
            prices.push_back(TableLimits::kUnpayablePrice);
        }
        // Counts unusable elements as well, so the logged position is the zero-based index in the
        // table's list.
        ++position;
    }
    return prices;
}

std::vector<float> TableEntryReader::readNumbers(const std::string& key, float lowest, float highest,
                                                 float fallback) const {
    std::vector<float> numbers;
    Array* list = value(key).array();
    if (!list) {
        complain(key, "a list of numbers", "none");
        return numbers;
    }
    std::size_t position = 0;
    for (const Value& element : *list) {
        if (std::optional<double> number = tableNumberWithin(element, lowest, highest)) {
            numbers.push_back(static_cast<float>(*number));
        } else {
            logLine(LogLevel::Warning, "%s has a wrong \"%s\" element %zu (%s expected); using %s",
                    place().c_str(), key.c_str(), position, tableRangeText(lowest, highest).c_str(),
                    tableNumberText(fallback).c_str());
            // The fallback is not range-checked itself. Within 0..1 and with fallback 0.5, the
            // list 0.2, 7, 0.9 reads as 0.2, 0.5, 0.9.
            numbers.push_back(fallback);
        }
        ++position;
    }
    return numbers;
}

} // namespace pello
