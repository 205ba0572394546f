#pragma once
// The small text and list helpers of the invitation classes.
#include <cstddef>
#include <string>
#include <vector>

namespace pello::InviteText {
// "A" to "Z".
const std::vector<std::string>& englishAlphabet();
// "A" to "Z", then "#": the contacts picker's 27 sections.
std::vector<std::string> alphabetWithOther();
// The first character, upper-cased, is one of "A" to "Z".
bool isLetter(const std::string& text);
// Without "-", " ", "(" and ")"; a leading "+" stays.
std::string reformatTelephone(const std::string& number);
// Longer than any number a phone dials, with its separators.
inline constexpr std::size_t kMaximumTelephoneLength = 64;
// What may go to the message composer as a recipient: at least one digit, nothing but the digits
// 0 to 9, "+" and the separators `reformatTelephone` takes out, at most
// `kMaximumTelephoneLength` bytes.
bool isPlainTelephone(const std::string& number);
// "null" occurs in any case.
bool containsNullString(const std::string& text);
// `part` occurs, ignoring case (ASCII).
bool containsIgnoringCase(const std::string& text, const std::string& part);
bool startsWith(const std::string& text, const std::string& prefix);
std::string withoutSpaces(const std::string& text);
std::string trim(const std::string& text);
// Splits at `separator`, keeping empty parts.
std::vector<std::string> split(const std::string& text, char separator);
std::string join(const std::vector<std::string>& parts, const std::string& separator);
// Keeps the last `limit` entries of a list in the order they were added (the first added go
// first); answers how many went.
std::size_t keepNewest(std::vector<std::string>& list, std::size_t limit);
// Only the digits 0 to 9, at least one: what may stand in a graph path or an FQL query.
bool isDigitString(const std::string& text);
// A friend's identifier as the social network gives it: 1 to 32 ASCII digits. The network's are
// 64-bit numbers (at most 20 digits); the bound leaves room for a longer kind while keeping what
// the invite lists store per friend small and known.
constexpr std::size_t kMaximumFriendIdDigits = 32;
bool isFriendId(const std::string& text);
} // namespace pello::InviteText
