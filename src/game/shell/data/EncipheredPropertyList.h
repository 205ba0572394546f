#pragma once
// The enciphered property-list file shared by the bundle tables and the "_b" documents files:
// 8 header bytes holding the plain length n as decimal digits and a NUL, then the property list
// padded to a multiple of 8 bytes (always 1 to 8 padding bytes) and enciphered in ECB mode.
//
// The header is outside data: a negative length, one beyond the body, a body that is not a
// whole number of blocks or a file shorter than header plus one block give nothing and a log line.
#include "foundation/objects/Value.h"

#include <optional>
#include <string>

namespace pello {

class EncipheredPropertyList {
  public:
    static constexpr std::size_t kHeaderSize = 8;
    // n stays below 10,000,000 so that its digits and the NUL fit the header.
    static constexpr std::size_t kMaximumLength = 9'999'999;
    // The largest file such a header can describe; a larger one is refused unread.
    static constexpr std::size_t kMaximumFileSize = kHeaderSize + kMaximumLength - kMaximumLength % 8 + 8;

    // The file bytes for serialised property-list bytes; nothing (and a log line) when the list
    // is too long for the header.
    static std::optional<Data> encipher(const Data& propertyList, const char* key);
    // The plain property-list bytes of a file, or nothing. `name` names the file in log lines.
    static std::optional<Data> decipher(const uint8_t* bytes, std::size_t size, const char* key,
                                        const std::string& name);
    // Deciphered and parsed (either property-list form), or nothing.
    static std::optional<Value> read(const uint8_t* bytes, std::size_t size, const char* key,
                                     const std::string& name);
    // Reads the file at path; a missing or empty file gives nothing without a message, one larger
    // than kMaximumFileSize nothing and a log line.
    static std::optional<Value> readFile(const std::string& path, const char* key);
};

} // namespace pello
