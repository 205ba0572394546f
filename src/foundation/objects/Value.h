#pragma once
// One property-list value: nil, bool, integer, real, string, data, date, array, dictionary or any
// Object. Arrays and dictionaries are shared, mutable containers (copying a Value shares them).
//
// The readers are lenient, as the game's tables need: an integer stored as a real truncates
// toward zero, a number stored as a string is parsed, and anything missing or unconvertible
// reads as the caller's default.
#include "foundation/objects/Ref.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

class Array;
class Dictionary;

using Data = std::vector<uint8_t>;

// A point in time: seconds since 2001-01-01 00:00:00 UTC, as property lists store dates.
struct Date {
    double secondsSinceReferenceDate = 0;
    static constexpr double kUnixEpochOffset = 978307200.0;
    static Date fromUnixTime(double seconds) { return Date{seconds - kUnixEpochOffset}; }
    static Date now();
    double unixTime() const { return secondsSinceReferenceDate + kUnixEpochOffset; }
    bool operator==(const Date&) const = default;
};

class Value {
  public:
    enum class Type { Nil, Bool, Integer, Real, String, Bytes, Date, Array, Dictionary, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : storage_(b) {}
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I i) : storage_(static_cast<int64_t>(i)) {}
    Value(double d) : storage_(d) {}
    Value(float f) : storage_(static_cast<double>(f)) {}
    Value(const char* s) : storage_(std::string(s ? s : "")) {}
    Value(std::string s) : storage_(std::move(s)) {}
    Value(std::string_view s) : storage_(std::string(s)) {}
    Value(Data d) : storage_(std::move(d)) {}
    Value(Date d) : storage_(d) {}
    Value(Ref<Array> a);
    Value(Ref<Dictionary> d);
    Value(Ref<Object> o);
    Value(Object* o);
    Value(Array* a);
    Value(Dictionary* d);

    Type type() const;
    bool isNil() const { return type() == Type::Nil; }
    bool isNumber() const { return type() == Type::Integer || type() == Type::Real || type() == Type::Bool; }

    // Lenient readers.
    int64_t integerValue(int64_t fallback = 0) const;
    int intValue(int fallback = 0) const { return static_cast<int>(integerValue(fallback)); }
    double doubleValue(double fallback = 0) const;
    float floatValue(float fallback = 0) const { return static_cast<float>(doubleValue(fallback)); }
    bool boolValue(bool fallback = false) const;
    // Strings as they are; numbers in their shortest decimal form; anything else: the fallback.
    std::string stringValue(const std::string& fallback = "") const;

    // Exact accessors: nothing unless the value is of that type.
    const std::string* string() const { return std::get_if<std::string>(&storage_); }
    const Data* data() const { return std::get_if<Data>(&storage_); }
    const Date* date() const { return std::get_if<Date>(&storage_); }
    Array* array() const;
    Dictionary* dictionary() const;
    Object* object() const; // any reference value: array, dictionary or other object

    // Deep equality of property-list content (objects by isEqual).
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // A deep copy: containers are copied recursively, other objects are shared.
    Value deepCopy() const;

    std::string description() const;

  private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Data, Date, Ref<Object>> storage_;
};
