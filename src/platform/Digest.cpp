/*
 * Computes MD5 digests through OpenSSL and converts bytes to hexadecimal text and back.
 */
#include "platform/Digest.h"

#include <openssl/evp.h>

#include <cctype>

namespace Digest {
std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A failed digest gives an empty string, whereas a successful MD5 gives 32 digits.
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) return "";
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        // The high four bits come first, so the byte 0xA5 becomes "a5".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0F];
    }
    return text;
}

std::string upperHex(const std::vector<uint8_t>& bytes) {
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text += hex[byte >> 4];
        text += hex[byte & 0x0F];
    }
    return text;
}

bool parseHex(std::string_view text, std::vector<uint8_t>* bytes) {
    if (text.size() % 2 != 0) return false;
    // Bytes gather in a local vector, so refused text leaves the caller's vector as it was. Empty
    // text succeeds with no bytes.
    std::vector<uint8_t> parsed;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        // The cast matters because tolower is undefined for a negative char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = digit(text[i]), low = digit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // "3F" gives 3 * 16 + 15 = 63.
        parsed.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    *bytes = std::move(parsed);
    return true;
}
} // namespace Digest
