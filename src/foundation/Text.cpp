/*
 * Stateless string helpers, apart from a random generator that each thread keeps for its UUIDs.
 * Numbers are formatted and parsed through an unsigned magnitude with the sign kept apart, which
 * covers the whole range of long long. Version comparison splits both texts into numeric parts
 * first and then compares them part by part.
 */
#include "foundation/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

namespace Text {
std::string formatGrouped(long long number) {
    // Through the unsigned magnitude so that the most negative number has one too.
    unsigned long long magnitude =
        number < 0 ? 0ull - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (number < 0) out += '-';
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: for 1234567, before
        // the digit at index 1 (six left) and at index 4 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::optional<long long> parseGrouped(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Either plain digits or groups of three after a first group of one to three.
    unsigned long long magnitude = 0;
    std::size_t digitsInGroup = 0, groups = 0;
    bool grouped = false;
    // The negative side reaches one further than the positive: 9223372036854775808 against
    // 9223372036854775807.
    const unsigned long long limit =
        negative ? 0ull - static_cast<unsigned long long>(std::numeric_limits<long long>::min())
                 : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',') {
            // Checks the group that this comma closes. "1234,567" fails on its first group,
            // "1,23,456" on its second, and ",5" on an empty one.
            if (digitsInGroup == 0 || (groups == 0 && digitsInGroup > 3) ||
                (groups > 0 && digitsInGroup != 3))
                return std::nullopt;
            grouped = true;
            ++groups;
            digitsInGroup = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        unsigned digit = static_cast<unsigned>(c - '0');
        // Tested before multiplying, as the product could wrap round and then look small enough.
        if (magnitude > (limit - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
        ++digitsInGroup;
    }
    // The last group has no comma to check it, so it is checked here: "1,23", a lone sign and an
    // empty text give nothing.
    if (digitsInGroup == 0 || (grouped && digitsInGroup != 3)) return std::nullopt;
    if (negative) return static_cast<long long>(0ull - magnitude);
    return static_cast<long long>(magnitude);
}

namespace {
std::vector<unsigned long long> versionParts(const std::string& version) {
    std::vector<unsigned long long> parts;
    std::size_t start = 0;
    // The test includes the end itself, so an empty text gives one part of 0 and "1." gives 1 and
    // 0.
    while (start <= version.size()) {
        std::size_t dot = version.find('.', start);
        if (dot == std::string::npos) dot = version.size();
        // A part counts by its leading digits ("3b2" is 3); none reads as 0.
        unsigned long long value = 0;
        for (std::size_t i = start; i < dot && version[i] >= '0' && version[i] <= '9'; ++i)
            value = value * 10 + static_cast<unsigned>(version[i] - '0');
        parts.push_back(value);
        start = dot + 1;
    }
    return parts;
}
} // namespace

int compareVersions(const std::string& a, const std::string& b) {
    std::vector<unsigned long long> left = versionParts(a), right = versionParts(b);
    std::size_t count = std::max(left.size(), right.size());
    for (std::size_t i = 0; i < count; ++i) {
        // A part one side lacks counts as 0, so "1.2" against "1.2.1" is settled by 0 against 1
        // and answers -1.
        unsigned long long l = i < left.size() ? left[i] : 0, r = i < right.size() ? right[i] : 0;
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

std::string newUuid() {
    // One generator per thread, seeded at that thread's first call, so no lock is needed.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    uint8_t bytes[16];
    for (int i = 0; i < 16; i += 8) {
        uint64_t word = generator();
        for (int j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // the standard variant
    static const char hex[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Dashes before these bytes give groups of 8, 4, 4, 4 and 12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += hex[bytes[i] >> 4];
        text += hex[bytes[i] & 0x0F];
    }
    return text;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The measuring call uses up the list it is given, so it works on a copy and leaves `args` for
    // the real one.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    // A negative length reports a formatting error; it gives an empty text, as zero does.
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    }
    va_end(args);
    return text;
}

bool hasPrefix(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool hasSuffix(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction below would wrap round for a suffix longer
    // than the text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
// Each byte after the first carries six bits under the 0x80 marker, and the first takes what
// remains: U+2026 becomes E2 80 A6.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}
} // namespace Text
