#pragma once
// Small text services: the number formatter with "," grouping, numeric version-string
// comparison and UUID text.
#include <optional>
#include <string>

namespace Text {
// 1234567 -> "1,234,567"; -1234 -> "-1,234".
std::string formatGrouped(long long number);
// "1,234,567" -> 1234567; nothing when the text is not a grouped integer.
std::optional<long long> parseGrouped(const std::string& text);

// Compares dotted version strings numerically: "1.10" > "1.9", "1.2" == "1.2.0". Answers -1, 0, 1.
int compareVersions(const std::string& a, const std::string& b);

// A new random UUID in upper-case text form ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").
std::string newUuid();

std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool hasPrefix(const std::string& text, const std::string& prefix);
bool hasSuffix(const std::string& text, const std::string& suffix);
// Appends the UTF-8 bytes of a code point (up to U+10FFFF; the caller checks what it may hold).
void appendUtf8(std::string& out, char32_t code);
} // namespace Text
