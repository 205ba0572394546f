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
// Nothing for a value that has no property-list form (nil, or an object that is not a container,
// anywhere in it) or that nests too deeply. An entry of a container that the format cannot hold (a
// text with a NUL or that is not UTF-8, a date out of range; in XML also control characters and
// numbers that are not finite) is left out with a log line: one bad value never costs the rest.
std::optional<Data> write(const Value& value, Format format);
// Why `value` cannot be kept in a list of ours in either format (empty when it can): nil and other
// objects, numbers that are not finite, dates out of range, texts and keys that are not valid UTF-8
// or hold a NUL or a character XML refuses. Containers are checked through. Every intake of
// outside values asks this before it keeps anything that ends up in a file of ours.
std::string unstorable(const Value& value);
std::string unstorableText(const std::string& text);
// Written atomically; answers whether it worked.
bool writeFile(const Value& value, const std::string& path, Format format);
} // namespace PropertyList
