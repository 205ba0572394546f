/*
 * Builds, reads, compares, copies and prints property-list values kept in one variant. The readers
 * switch on the variant's index, so the case numbers follow the order of the alternatives in
 * storage_; reordering those means changing the switches too. Arrays, dictionaries and other
 * objects share the last alternative and are told apart by dynamic_cast. Number readers try the
 * stored kind first, then parse strings, and end at the caller's fallback.
 */
#include "foundation/objects/Value.h"

#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

Date Date::now() {
    using namespace std::chrono;
    double unix = duration<double>(system_clock::now().time_since_epoch()).count();
    return fromUnixTime(unix);
}

Value::Value(Ref<Array> a) : storage_(Ref<Object>(std::move(a))) {}
Value::Value(Ref<Dictionary> d) : storage_(Ref<Object>(std::move(d))) {}
Value::Value(Ref<Object> o) {
    // A null handle leaves storage_ at its first alternative, so the value reads as nil.
    if (o) storage_ = std::move(o);
}
Value::Value(Object* o) {
    if (o) storage_ = Ref<Object>(o);
}
// The cast to the base needs the full class, which the header only declares; that is why these
// constructors live here.
Value::Value(Array* a) : Value(static_cast<Object*>(a)) {}
Value::Value(Dictionary* d) : Value(static_cast<Object*>(d)) {}

Value::Type Value::type() const {
    switch (storage_.index()) {
    case 0:
        return Type::Nil;
    case 1:
        return Type::Bool;
    case 2:
        return Type::Integer;
    case 3:
        return Type::Real;
    case 4:
        return Type::String;
    case 5:
        return Type::Bytes;
    case 6:
        return Type::Date;
    default: {
        Object* o = std::get<Ref<Object>>(storage_).get();
        if (dynamic_cast<Array*>(o)) return Type::Array;
        if (dynamic_cast<Dictionary*>(o)) return Type::Dictionary;
        return Type::Object;
    }
    }
}

namespace {
// Parses the leading number of a string as the platform's string readers do; nothing when the
// string does not start with one.
bool parseLeadingNumber(const std::string& text, double& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    double value = std::strtod(begin, &end);
    // strtod skips leading blanks and stops at the first character it cannot use, so "12abc" gives
    // 12. An end that has not moved means there was no number, and out stays untouched.
    if (end == begin) return false;
    out = value;
    return true;
}

int64_t truncateToInteger(double value, int64_t fallback) {
    if (std::isnan(value)) return fallback;
    // The bound is 2^63, the first double above the int64_t range. Casting a value outside that
    // range is undefined, so 1e19 is clamped to the maximum before the cast is reached.
    if (value >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (value <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value); // toward zero
}
} // namespace

int64_t Value::integerValue(int64_t fallback) const {
    switch (storage_.index()) {
    case 1:
        return std::get<bool>(storage_) ? 1 : 0;
    case 2:
        return std::get<int64_t>(storage_);
    case 3:
        return truncateToInteger(std::get<double>(storage_), fallback);
    case 4: {
        const std::string& s = std::get<std::string>(storage_);
        char* end = nullptr;
        long long parsed = std::strtoll(s.c_str(), &end, 10);
        // Whole numbers are taken from strtoll, which keeps digits a double would round. A stop at
        // a point or exponent means the number goes on, so it is parsed again as a double: "3.7"
        // gives 3 and "1e3" gives 1000, not 1.
        if (end != s.c_str() && *end != '.' && *end != 'e' && *end != 'E') return parsed;
        double d;
        return parseLeadingNumber(s, d) ? truncateToInteger(d, fallback) : fallback;
    }
    default:
        return fallback;
    }
}

double Value::doubleValue(double fallback) const {
    switch (storage_.index()) {
    case 1:
        return std::get<bool>(storage_) ? 1.0 : 0.0;
    case 2:
        // Integers beyond 2^53 may be rounded to the nearest double.
        return static_cast<double>(std::get<int64_t>(storage_));
    case 3:
        return std::get<double>(storage_);
    case 4: {
        double d;
        return parseLeadingNumber(std::get<std::string>(storage_), d) ? d : fallback;
    }
    default:
        return fallback;
    }
}

bool Value::boolValue(bool fallback) const {
    switch (storage_.index()) {
    case 1:
        return std::get<bool>(storage_);
    case 2:
        return std::get<int64_t>(storage_) != 0;
    case 3:
        return std::get<double>(storage_) != 0.0;
    case 4: {
        // As the platform reads a string: YES/true/yes, or a non-zero leading number.
        const std::string& s = std::get<std::string>(storage_);
        size_t i = s.find_first_not_of(" \t\n");
        if (i == std::string::npos) return fallback;
        // Only the first character after the blanks decides, so "Yellow" is true. "0.0" goes on to
        // the number and is false, while "off" matches neither way and gives the fallback.
        char c = s[i];
        if (c == 'Y' || c == 'y' || c == 'T' || c == 't') return true;
        if (c == 'N' || c == 'n' || c == 'F' || c == 'f') return false;
        double d;
        return parseLeadingNumber(s, d) ? d != 0.0 : fallback;
    }
    default:
        return fallback;
    }
}

std::string Value::stringValue(const std::string& fallback) const {
    switch (storage_.index()) {
    case 1:
        return std::get<bool>(storage_) ? "1" : "0";
    case 2:
        return std::to_string(std::get<int64_t>(storage_));
    case 3: {
        char text[40];
        // Seventeen digits are enough to read back any finite double, so this text is returned
        // only for NaN, which never equals itself in the loop below.
        std::snprintf(text, sizeof text, "%.17g", std::get<double>(storage_));
        // Prefer the shortest form that reads back the same.
        for (int precision = 1; precision <= 17; ++precision) {
            char shorter[40];
            std::snprintf(shorter, sizeof shorter, "%.*g", precision, std::get<double>(storage_));
            // For 2.5, one digit gives "2", which reads back differently; two digits give "2.5"
            // and end the loop.
            if (std::strtod(shorter, nullptr) == std::get<double>(storage_)) return shorter;
        }
        return text;
    }
    case 4:
        return std::get<std::string>(storage_);
    default:
        return fallback;
    }
}

Array* Value::array() const {
    // The pointer is borrowed: the caller gets no hold on the array through it.
    if (auto ref = std::get_if<Ref<Object>>(&storage_)) return dynamic_cast<Array*>(ref->get());
    return nullptr;
}

Dictionary* Value::dictionary() const {
    if (auto ref = std::get_if<Ref<Object>>(&storage_)) return dynamic_cast<Dictionary*>(ref->get());
    return nullptr;
}

Object* Value::object() const {
    if (auto ref = std::get_if<Ref<Object>>(&storage_)) return ref->get();
    return nullptr;
}

bool Value::operator==(const Value& other) const {
    // Kinds are not converted before comparing, so integer 1, real 1.0 and true all differ from
    // each other.
    if (storage_.index() != other.storage_.index()) return false;
    if (auto ref = std::get_if<Ref<Object>>(&storage_)) {
        const Object* a = ref->get();
        const Object* b = std::get<Ref<Object>>(other.storage_).get();
        // The same object is equal to itself without a call to isEqual, which runs only when both
        // pointers are set.
        return a == b || (a && b && a->isEqual(b));
    }
    return storage_ == other.storage_;
}

// Recursion ends at values that are not containers, so a container must not hold itself at any
// depth.
Value Value::deepCopy() const {
    if (Array* a = array()) {
        auto copy = Array::create();
        for (const Value& item : *a)
            copy->add(item.deepCopy());
        return copy;
    }
    if (Dictionary* d = dictionary()) {
        auto copy = Dictionary::create();
        for (const auto& [key, item] : *d)
            copy->set(key, item.deepCopy());
        return copy;
    }
    // Strings and data are copied with the variant; for other objects only the reference is
    // copied.
    return *this;
}

std::string Value::description() const {
    switch (type()) {
    case Type::Nil:
        return "(null)";
    case Type::Bool:
        return std::get<bool>(storage_) ? "YES" : "NO";
    case Type::Bytes:
        return "<data " + std::to_string(data()->size()) + " bytes>";
    case Type::Date:
        return "<date " + std::to_string(date()->secondsSinceReferenceDate) + ">";
    case Type::String:
        // The quotes tell the string "5" from the integer 5 in printed output.
        return "\"" + *string() + "\"";
    case Type::Integer:
    case Type::Real:
        return stringValue();
    default:
        return object()->description();
    }
}
