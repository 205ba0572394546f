/*
 * Turns bytes in a named character set into UTF-8. The charset name is lower-cased first, Latin-1
 * under its usual names is converted by hand, and everything else goes through iconv in
 * buffer-sized pieces.
 */
#include "platform/net/TextEncoding.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>

namespace {
std::string normalised(const std::string& charset) {
    std::string name;
    for (char c : charset)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.empty() ? "iso-8859-1" : name;
}

// Latin-1 maps every byte to the code point of its value: no table, never fails.
std::string fromLatin1(const std::string& bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            // Code points 0x80 to 0xFF take two bytes in UTF-8, the top two bits in the first and
            // the low six in the second: 0xE9 becomes 0xC3 0xA9.
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}
} // namespace

namespace TextEncoding {
std::optional<std::string> decode(const std::string& bytes, const std::string& charset) {
    std::string name = normalised(charset);
    if (name == "iso-8859-1" || name == "latin1" || name == "iso_8859-1" || name == "l1")
        return fromLatin1(bytes);
    iconv_t converter = iconv_open("UTF-8", name.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string text;
    // iconv takes a non-const pointer and moves it along, so it works on a copy.
    std::string input = bytes;
    char* in = input.data();
    std::size_t inLeft = input.size();
    char buffer[4096];
    bool failed = false;
    while (inLeft > 0) {
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        // What was converted is kept before the result is judged, because a full buffer (E2BIG)
        // also reports -1 and only means another round. Other errors, such as an invalid sequence
        // or one cut off at the end, discard the whole text.
        text.append(buffer, sizeof buffer - outLeft);
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            failed = true;
            break;
        }
    }
    iconv_close(converter);
    if (failed) return std::nullopt;
    return text;
}
} // namespace TextEncoding
