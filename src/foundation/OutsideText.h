#pragma once
// Texts that come from outside the game (a server's answer, a web page, a social network's
// names) and reach the player: one place decides what of them may be shown, before anything lays
// them out. A text is cut to a length in bytes and in characters; control characters, the marks
// that change the direction in which a text reads (embeddings, overrides, isolates, the
// left-to-right and right-to-left marks) and noncharacters are taken out; a malformed UTF-8
// sequence (an encoded surrogate or an overlong form too) becomes U+FFFD; a base character keeps
// at most a few combining marks, and a mark with no base is dropped. A text that passes is
// answered byte for byte as it came.
#include <cstddef>
#include <string>
#include <string_view>

namespace OutsideText {

struct Bounds {
    std::size_t maximumBytes = 0;
    std::size_t maximumCharacters = 0;
    // Line feeds are kept (a message of several lines); otherwise each becomes a blank.
    bool multiline = false;
};

// The bounds of each kind of text the player reads.
inline constexpr Bounds kTitle{1024, 256, false};    // an alert's title, a web page's title
inline constexpr Bounds kMessage{16384, 4096, true}; // an alert's message, a web page's block
inline constexpr Bounds kLabel{256, 64, false};      // a button's label, a name in a list
inline constexpr std::size_t kMarksPerBase = 4;      // combining marks kept on one character

// What cleaning changed; all zero (and not cut) for a text that passed as it was.
struct Report {
    bool cut = false;
    std::size_t bytesBefore = 0;
    std::size_t removed = 0;  // control, direction and noncharacters
    std::size_t replaced = 0; // malformed sequences
    std::size_t marks = 0;    // combining marks dropped
    bool changed() const { return cut || removed || replaced || marks; }
};

// `text` as it may be shown. A cut text ends with an ellipsis, inside the bounds.
std::string clean(std::string_view text, const Bounds& bounds, Report* report = nullptr);
// The same, and a warning line naming `what` ("NF: the title of popup 7") when anything changed.
std::string cleanAndLog(std::string_view text, const Bounds& bounds, const std::string& what);

// Whether `text` is one plain line: valid UTF-8 with no control character, no direction mark and
// no line or paragraph separator (a text sent to the player's contacts as it stands).
bool isPlainLine(std::string_view text);

// Whether the code point is a combining mark (one that sits on the character before it).
bool isCombiningMark(char32_t code);

} // namespace OutsideText
