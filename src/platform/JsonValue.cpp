/*
 * Converts recursively between parsed JSON and the game's Value tree, with nlohmann::json doing
 * the text parsing. The two directions are not exact inverses: bytes leave as base64 strings and
 * dates as plain numbers, so reading them back gives strings and numbers.
 */
#include "platform/JsonValue.h"

#include "foundation/Array.h"
#include "foundation/Dictionary.h"

namespace {
// Packs three bytes into 24 bits and writes them as four 6-bit digits, with "=" for each missing
// byte. The single byte 0x4D makes the chunk 0x4D0000, whose first digits are 19 and 16, giving
// "TQ==".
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
} // namespace

namespace JsonValue {
Value fromJson(const nlohmann::json& json) {
    switch (json.type()) {
    case nlohmann::json::value_t::boolean:
        return Value(json.get<bool>());
    case nlohmann::json::value_t::number_integer:
        return Value(json.get<int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
        uint64_t number = json.get<uint64_t>();
        // The parser stores non-negative integers as unsigned, so an ordinary 5 arrives here.
        // Numbers above INT64_MAX become doubles and may lose their lowest digits.
        if (number <= uint64_t(INT64_MAX)) return Value(static_cast<int64_t>(number));
        return Value(static_cast<double>(number));
    }
    case nlohmann::json::value_t::number_float:
        return Value(json.get<double>());
    case nlohmann::json::value_t::string:
        return Value(json.get<std::string>());
    case nlohmann::json::value_t::array: {
        Ref<Array> array = Array::create();
        for (const auto& item : json)
            array->add(fromJson(item));
        return Value(array);
    }
    case nlohmann::json::value_t::object: {
        Ref<Dictionary> dictionary = Dictionary::create();
        for (auto it = json.begin(); it != json.end(); ++it)
            dictionary->set(it.key(), fromJson(it.value()));
        return Value(dictionary);
    }
    // JSON null ends here and becomes a default Value.
    default:
        return Value();
    }
}

std::optional<Value> parse(const std::string& text) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    // The text "null" is valid JSON: the optional then holds a default Value, unlike the nullopt
    // for bad text.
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
        return value.date()->secondsSinceReferenceDate;
    case Value::Type::Array: {
        // Made explicitly as an array, so that an empty one is written as [] and not as null. The
        // dictionary case does the same for {}.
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
