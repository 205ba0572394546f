#pragma once
// The digests and hexadecimal forms the outside services use: MD5 as 32 lower-case hexadecimal
// digits (the maker's device identifier), and bytes as upper-case pairs (the push token's form).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Digest {
std::string md5Hex(std::string_view bytes);
// "%02X" per byte, no separators.
std::string upperHex(const std::vector<uint8_t>& bytes);
// The bytes of hexadecimal text (either case, an even number of digits); nothing when it is not.
bool parseHex(std::string_view text, std::vector<uint8_t>* bytes);
} // namespace Digest
