#pragma once
// JSON text and the property-list values of the game, both ways: push payloads and the answers
// of the outside services become `Value`s; request bodies are written from them.
#include "foundation/Value.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace JsonValue {
// Objects become dictionaries (keys in order by name), arrays arrays, numbers integers or reals.
Value fromJson(const nlohmann::json& json);
// Nothing when the text is not JSON.
std::optional<Value> parse(const std::string& text);
// Data is written as its bytes in base64; dates as seconds since 2001; other objects as null.
nlohmann::json toJson(const Value& value);
} // namespace JsonValue
