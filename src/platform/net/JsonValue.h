#pragma once
// JSON text and the property-list values of the game, both ways: push payloads and the answers
// of the outside services become `Value`s; request bodies are written from them.
#include "foundation/objects/Value.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace JsonValue {
// The deepest nesting of arrays and objects taken from outside: the services' answers are a few
// levels deep, and a peer must not choose how deep the walks over its answer go.
inline constexpr int kMaximumDepth = 128;
// Objects become dictionaries (keys in order by name), arrays arrays, numbers integers or reals.
// A value nested deeper than kMaximumDepth makes the whole result nil (logged).
Value fromJson(const nlohmann::json& json);
// Nothing when the text is not JSON, or nests deeper than kMaximumDepth (logged; the text is then
// never handed to the JSON reader).
std::optional<Value> parse(const std::string& text);
// The deepest nesting of arrays and objects in the text (strings skipped), counted without
// recursion and without reading further once past `stopAbove`.
int nestingDepth(const std::string& text, int stopAbove = kMaximumDepth);
// Data is written as its bytes in base64; dates as seconds since 2001; other objects as null.
nlohmann::json toJson(const Value& value);
} // namespace JsonValue
