/*
 * Converts between JSON and the program's `Value` trees. Text passes a cheap depth scan before the
 * JSON library parses it, and `convert` then builds arrays and dictionaries under the same limit,
 * so hostile nesting cannot exhaust the stack. The way back, `toJson`, loses some types: bytes
 * become base64 text, dates become numbers and objects become null.
 */
#include "platform/net/JsonValue.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/objects/Dictionary.h"

#include <algorithm>

namespace {
// Turns three bytes at a time into four characters and fills a short last group with "=". The two
// bytes 4D 61 make the chunk 4D6100, whose six-bit groups 19, 22 and 4 give "TWE=". Empty input
// gives an empty string.
std::string base64(const Data& bytes) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t chunk = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        text += alphabet[(chunk >> 18) & 63];
        text += alphabet[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? alphabet[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[chunk & 63] : '=';
    }
    return text;
}

// The recursion is bounded by kMaximumDepth: deeper content sets `tooDeep` and stops the walk.
Value convert(const nlohmann::json& json, int depth, bool& tooDeep) {
    if (tooDeep) return Value();
    switch (json.type()) {
    case nlohmann::json::value_t::boolean:
        return Value(json.get<bool>());
    case nlohmann::json::value_t::number_integer:
        return Value(json.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
        uint64_t number = json.get<uint64_t>();
        // The library stores non-negative whole numbers as unsigned, so ordinary ones such as 5
        // come this way and stay integers. Above INT64_MAX the value becomes a double and may lose
        // its last digits.
        if (number <= uint64_t(INT64_MAX)) return Value(static_cast<int64_t>(number));
        return Value(static_cast<double>(number));
    }
    case nlohmann::json::value_t::number_float:
        return Value(json.get<double>());
    case nlohmann::json::value_t::string:
        return Value(json.get<std::string>());
    case nlohmann::json::value_t::array: {
        // The outermost container has depth 0, so exactly kMaximumDepth nested containers are
        // accepted. Plain values are not counted.
        if (depth >= JsonValue::kMaximumDepth) {
            tooDeep = true;
            return Value();
        }
        Ref<Array> array = Array::create();
        for (const auto& item : json)
            array->add(convert(item, depth + 1, tooDeep));
        return Value(array);
    }
    case nlohmann::json::value_t::object: {
        if (depth >= JsonValue::kMaximumDepth) {
            tooDeep = true;
            return Value();
        }
        Ref<Dictionary> dictionary = Dictionary::create();
        for (auto it = json.begin(); it != json.end(); ++it)
            dictionary->set(it.key(), convert(it.value(), depth + 1, tooDeep));
        return Value(dictionary);
    }
    default:
        // A JSON null ends up here.
        return Value();
    }
}

} // namespace

namespace JsonValue {
Value fromJson(const nlohmann::json& json) {
    // Once the limit is hit, the partly built tree is thrown away whole. The caller gets an empty
    // Value, the same as for a JSON null.
    bool tooDeep = false;
    Value value = convert(json, 0, tooDeep);
    if (!tooDeep) return value;
    logLine(LogLevel::Warning, "JSON: a value nests deeper than %d levels; refused", kMaximumDepth);
    return Value();
}

// Counts open brackets without checking that they match; that is left to the parser. Brackets
// inside strings are skipped, and so are escaped quotes: `[{"a":"]"}]` gives 2. The scan ends as
// soon as the depth passes `stopAbove`, so the result is then `stopAbove` + 1 and not the true
// depth.
int nestingDepth(const std::string& text, int stopAbove) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > stopAbove) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<Value> parse(const std::string& text) {
    // Refused before the reader builds anything of it.
    if (nestingDepth(text) > kMaximumDepth) {
        logLine(LogLevel::Warning, "JSON: a text of %zu bytes nests deeper than %d levels; refused",
                text.size(), kMaximumDepth);
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad text gives a discarded value, reported as no
    // result. The text "null" is valid and gives a result that holds an empty Value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return fromJson(json);
}

nlohmann::json toJson(const Value& value) {
    switch (value.type()) {
    case Value::Type::Nil:
        return nullptr;
    case Value::Type::Bool:
        return value.boolValue();
    case Value::Type::Integer:
        return value.integerValue();
    case Value::Type::Real:
        return value.doubleValue();
    case Value::Type::String:
        return *value.string();
    case Value::Type::Bytes:
        return base64(*value.data());
    case Value::Type::Date:
        // Written as a plain number of seconds, so reading it back gives a number and not a date.
        return value.date()->secondsSinceReferenceDate;
    case Value::Type::Array: {
        nlohmann::json array = nlohmann::json::array();
        for (const Value& item : *value.array())
            array.push_back(toJson(item));
        return array;
    }
    case Value::Type::Dictionary: {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& entry : *value.dictionary())
            object[entry.first] = toJson(entry.second);
        return object;
    }
    case Value::Type::Object:
        return nullptr;
    }
    return nullptr;
}
} // namespace JsonValue
