#pragma once
// Reading and writing XML and binary property lists. libplist does the parsing; nothing of it
// shows outside this interface. A damaged list gives a log line and nothing.
#include "foundation/objects/Value.h"

#include <optional>
#include <string>

namespace PropertyList {
enum class Format { XML, Binary };

// Either format, recognised by its content.
std::optional<Value> read(const uint8_t* bytes, std::size_t size);
std::optional<Value> read(const Data& bytes);
// A file of more than kMaximumFileSize bytes is refused unread, with a log line naming it.
std::optional<Value> readFile(const std::string& path);
// Far beyond any list the game keeps or ships; the defaults file has the same bound.
inline constexpr std::size_t kMaximumFileSize = 16u << 20;
// Nothing for a value that has no property-list form (nil, or an object that is not a container).
std::optional<Data> write(const Value& value, Format format);
// Written atomically; answers whether it worked.
bool writeFile(const Value& value, const std::string& path, Format format);
} // namespace PropertyList
