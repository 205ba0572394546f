#pragma once
// Decoding an answer's bytes into text (UTF-8) by the character set the answer named, as the
// platform decodes a URL connection's data: ISO Latin-1 when the answer names none.
#include <optional>
#include <string>

namespace TextEncoding {
// Nothing when the bytes are not valid in that character set or the set is unknown; the caller
// decides what to do with an undecodable answer.
std::optional<std::string> decode(const std::string& bytes, const std::string& charset);
} // namespace TextEncoding
