/*
 * Provides stateless string and list functions that check, clean and cut up names, telephone
 * numbers and identifiers. They work byte by byte, so UTF-8 text passes through but only ASCII
 * characters are recognised. Results are new values, except that `keepNewest` shortens the
 * caller's list in place and `englishAlphabet` lends out a shared one.
 */
#include "coins/social/InviteText.h"

#include <algorithm>
#include <cctype>

namespace pello::InviteText {
const std::vector<std::string>& englishAlphabet() {
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference.
    static const std::vector<std::string> letters = [] {
        std::vector<std::string> list;
        for (char c = 'A'; c <= 'Z'; ++c)
            list.emplace_back(1, c);
        return list;
    }();
    return letters;
}

std::vector<std::string> alphabetWithOther() {
    // A copy, so that adding "#" does not reach the shared alphabet.
    std::vector<std::string> list = englishAlphabet();
    list.emplace_back("#");
    return list;
}

bool isLetter(const std::string& text) {
    if (text.empty()) return false;
    // The cast keeps bytes above 0x7F from reaching `toupper` as negative values, for which it is
    // undefined.
    char c = char(std::toupper(static_cast<unsigned char>(text[0])));
    return c >= 'A' && c <= 'Z';
}

std::string reformatTelephone(const std::string& number) {
    std::string out;
    // "(01) 23-4" becomes "01234". Other characters stay, so this does not replace
    // `isPlainTelephone`.
    for (char c : number)
        if (c != '-' && c != ' ' && c != '(' && c != ')') out += c;
    return out;
}

bool isPlainTelephone(const std::string& number) {
    if (number.size() > kMaximumTelephoneLength) return false;
    bool digit = false;
    for (char c : number) {
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c != '+' && c != '-' && c != ' ' && c != '(' && c != ')')
            return false;
    }
    return digit;
}

bool containsIgnoringCase(const std::string& text, const std::string& part) {
    if (part.empty()) return true;
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

bool containsNullString(const std::string& text) {
    // This also matches inside a longer word, such as "Annullo".
    return containsIgnoringCase(text, "null");
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

std::string withoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

std::string trim(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1])))
        --last;
    // For text of nothing but white space the first loop runs to the end, both positions meet and
    // the result is empty.
    return text.substr(first, last - first);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    // "a,,b" gives "a", "" and "b". The rest after the last separator is added even when empty, so
    // empty text gives one empty part rather than none.
    while (true) {
        std::size_t end = text.find(separator, at);
        if (end == std::string::npos) {
            parts.push_back(text.substr(at));
            return parts;
        }
        parts.push_back(text.substr(at, end - at));
        at = end + 1;
    }
}

std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

std::size_t keepNewest(std::vector<std::string>& list, std::size_t limit) {
    // Returning here also keeps the unsigned subtraction below from wrapping. With 7 entries and a
    // limit of 5, the first 2 are erased and 2 is returned.
    if (list.size() <= limit) return 0;
    const std::size_t over = list.size() - limit;
    list.erase(list.begin(), list.begin() + std::ptrdiff_t(over));
    return over;
}

bool isDigitString(const std::string& text) {
    return !text.empty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isFriendId(const std::string& text) {
    // The tighter length bound decides here; `isDigitString` alone would let up to 64 digits
    // through.
    return text.size() <= kMaximumFriendIdDigits && isDigitString(text);
}
} // namespace pello::InviteText
