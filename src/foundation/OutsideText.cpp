/*
 * Turns untrusted UTF-8 into text fit to show, in one pass over its code points. The decoder reads
 * one sequence at a time, the small predicates classify the result, and clean drops, replaces or
 * keeps it while counting each change in a Report. Output goes through a single helper that
 * enforces both bounds and remembers where an ellipsis would still fit. That report also decides
 * the answer: with nothing counted, the input itself is returned. The plain-line test shares the
 * decoder and predicates but only judges and changes nothing.
 */
#include "foundation/OutsideText.h"

#include "foundation/Log.h"
#include "foundation/Text.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace OutsideText {

namespace {
// One UTF-8 sequence at `at`: its code point and length, or length 0 when it is malformed (cut
// short, a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

// Needs at < text.size(). The lead byte gives the length and the first bits, and each continuation
// byte adds six more: E2 80 A6 starts with 2, becomes 0x80, then 0x2026.
Decoded decodeOutsideUtf8(std::string_view text, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    const std::size_t length = c < 0x80           ? 1
                               : (c >> 5) == 0x6  ? 2
                               : (c >> 4) == 0xE  ? 3
                               : (c >> 3) == 0x1E ? 4
                                                  : 0;
    if (length == 0 || at + length > text.size()) return {};
    char32_t code = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return {};
        code = (code << 6) | (next & 0x3F);
    }
    // The least code point that needs each length, indexed by length. C0 80 decodes to 0, below
    // the 0x80 of two bytes, and is refused as overlong.
    static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// C0 and C1 controls and DEL.
bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// The marks, embeddings, overrides and isolates that change the order in which a text reads.
bool isDirectionMark(char32_t code) {
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

bool isLineSeparator(char32_t code) {
    return code == 0x2028 || code == 0x2029;
}

bool isNoncharacter(char32_t code) {
    // Besides the FDD0 block, the mask catches the last two code points of every plane: 0x1FFFE
    // and 0x1FFFF both leave 0xFFFE.
    return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
}

constexpr char kEllipsis[] = "\xE2\x80\xA6"; // U+2026
// Less one for the terminating zero, which leaves 3 bytes.
constexpr std::size_t kEllipsisBytes = sizeof kEllipsis - 1;
} // namespace

bool isCombiningMark(char32_t code) {
    // The blocks of nonspacing and enclosing marks that stack on a base (sorted, inclusive).
    static const std::pair<char32_t, char32_t> ranges[] = {
        {0x0300, 0x036F},   {0x0483, 0x0489},   {0x0591, 0x05BD},   {0x05BF, 0x05BF},   {0x05C1, 0x05C2},
        {0x05C4, 0x05C5},   {0x05C7, 0x05C7},   {0x0610, 0x061A},   {0x064B, 0x065F},   {0x0670, 0x0670},
        {0x06D6, 0x06DC},   {0x06DF, 0x06E4},   {0x06E7, 0x06E8},   {0x06EA, 0x06ED},   {0x0711, 0x0711},
        {0x0730, 0x074A},   {0x07A6, 0x07B0},   {0x07EB, 0x07F3},   {0x0816, 0x082D},   {0x0859, 0x085B},
        {0x08D3, 0x0902},   {0x093A, 0x093A},   {0x093C, 0x093C},   {0x0941, 0x0948},   {0x094D, 0x094D},
        {0x0951, 0x0957},   {0x0962, 0x0963},   {0x0981, 0x0981},   {0x09BC, 0x09BC},   {0x09C1, 0x09C4},
        {0x09CD, 0x09CD},   {0x0A01, 0x0A02},   {0x0A3C, 0x0A3C},   {0x0A41, 0x0A51},   {0x0A70, 0x0A71},
        {0x0A81, 0x0A82},   {0x0ABC, 0x0ABC},   {0x0AC1, 0x0AC8},   {0x0ACD, 0x0ACD},   {0x0B01, 0x0B01},
        {0x0B3C, 0x0B3C},   {0x0B3F, 0x0B3F},   {0x0B41, 0x0B44},   {0x0B4D, 0x0B4D},   {0x0BC0, 0x0BC0},
        {0x0BCD, 0x0BCD},   {0x0C3E, 0x0C40},   {0x0C46, 0x0C56},   {0x0CBC, 0x0CBC},   {0x0CCC, 0x0CCD},
        {0x0D41, 0x0D44},   {0x0D4D, 0x0D4D},   {0x0DCA, 0x0DCA},   {0x0DD2, 0x0DD6},   {0x0E31, 0x0E31},
        {0x0E34, 0x0E3A},   {0x0E47, 0x0E4E},   {0x0EB1, 0x0EB1},   {0x0EB4, 0x0EBC},   {0x0EC8, 0x0ECD},
        {0x0F18, 0x0F19},   {0x0F35, 0x0F35},   {0x0F37, 0x0F37},   {0x0F39, 0x0F39},   {0x0F71, 0x0F7E},
        {0x0F80, 0x0F84},   {0x0F86, 0x0F87},   {0x0F8D, 0x0FBC},   {0x0FC6, 0x0FC6},   {0x102D, 0x1030},
        {0x1032, 0x1037},   {0x1039, 0x103A},   {0x135D, 0x135F},   {0x1712, 0x1714},   {0x17B4, 0x17B5},
        {0x17B7, 0x17BD},   {0x17C6, 0x17C6},   {0x17C9, 0x17D3},   {0x180B, 0x180D},   {0x1A17, 0x1A18},
        {0x1AB0, 0x1AFF},   {0x1B00, 0x1B03},   {0x1B34, 0x1B34},   {0x1B6B, 0x1B73},   {0x1DC0, 0x1DFF},
        {0x20D0, 0x20FF},   {0x2CEF, 0x2CF1},   {0x2DE0, 0x2DFF},   {0x302A, 0x302F},   {0x3099, 0x309A},
        {0xA66F, 0xA672},   {0xA674, 0xA67D},   {0xA69E, 0xA69F},   {0xA6F0, 0xA6F1},   {0xA8E0, 0xA8F1},
        {0xFB1E, 0xFB1E},   {0xFE00, 0xFE0F},   {0xFE20, 0xFE2F},   {0x101FD, 0x101FD}, {0x1D165, 0x1D169},
        {0x1D16D, 0x1D172}, {0x1D17B, 0x1D182}, {0x1D185, 0x1D18B}, {0x1D1AA, 0x1D1AD}, {0xE0100, 0xE01EF},
    };
    if (code < 0x0300) return false;
    // Finds the first range that starts after the code, so only the range before it can hold the
    // code. For 0x05BE that is 0x05BF, and the one before ends at 0x05BD: not a mark. The search
    // relies on the table staying sorted and without overlaps.
    auto it = std::upper_bound(std::begin(ranges), std::end(ranges), code,
                               [](char32_t value, const auto& range) { return value < range.first; });
    return it != std::begin(ranges) && code <= std::prev(it)->second;
}

// Stops at the first offending sequence. An empty text passes; a tab fails like a line feed, since
// both are controls.
bool isPlainLine(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const Decoded decoded = decodeOutsideUtf8(text, i);
        if (decoded.length == 0) return false;
        const char32_t code = decoded.code;
        if (isControl(code) || isDirectionMark(code) || isLineSeparator(code)) return false;
        i += decoded.length;
    }
    return true;
}

std::string clean(std::string_view text, const Bounds& bounds, Report* report) {
    Report local;
    Report& r = report ? *report : local;
    // Cleared first, so a report the caller uses again does not carry over earlier counts.
    r = Report{};
    r.bytesBefore = text.size();
    std::string out;
    out.reserve(std::min(text.size(), bounds.maximumBytes) + kEllipsisBytes);
    // The last place where the text and an ellipsis after it still fit.
    const std::size_t roomBytes =
        bounds.maximumBytes > kEllipsisBytes ? bounds.maximumBytes - kEllipsisBytes : 0;
    // One character is set aside for the ellipsis. With a limit of 64, a text of 65 letters is cut
    // after the 63rd and the ellipsis makes the 64th, while a text of exactly 64 stays whole.
    const std::size_t roomCharacters = bounds.maximumCharacters > 0 ? bounds.maximumCharacters - 1 : 0;
    std::size_t cutBytes = 0;
    std::size_t characters = 0;
    bool hasBase = false;
    std::size_t marksOnBase = 0;
    bool lastWasReplacement = false;
    bool over = false;

    // Appends one code point and takes it back if that breaks a bound, which also ends the main
    // loop. cutBytes moves only while there is room for an ellipsis too, and it is always the end
    // of a whole code point, so cutting there never splits a sequence.
    auto put = [&](char32_t code) {
        std::size_t before = out.size();
        Text::appendUtf8(out, code);
        ++characters;
        if (out.size() <= roomBytes && characters <= roomCharacters) cutBytes = out.size();
        if (out.size() > bounds.maximumBytes || characters > bounds.maximumCharacters) {
            out.resize(before);
            over = true;
        }
    };

    std::size_t i = 0;
    while (i < text.size() && !over) {
        const Decoded decoded = decodeOutsideUtf8(text, i);
        if (decoded.length == 0) {
            // A run of malformed bytes reads as one replacement character.
            ++i;
            // The scan advances a single byte after a failure, so the remains of a broken sequence
            // fail again one by one. E2 82 followed by 'A' fails twice but gives one U+FFFD, then
            // the 'A'.
            if (!lastWasReplacement) {
                ++r.replaced;
                put(0xFFFD);
                hasBase = true;
                marksOnBase = 0;
            }
            lastWasReplacement = true;
            continue;
        }
        i += decoded.length;
        lastWasReplacement = false;
        char32_t code = decoded.code;
        if (code == U'\n' && bounds.multiline) {
            put(code);
            // A mark at the start of a line has nothing to sit on, so it is dropped like one at
            // the start of the text.
            hasBase = false;
            continue;
        }
        // Must come before the control test below, which would delete tabs and line feeds and join
        // the words around them: "one", tab, "two" becomes "one two". A carriage return is left to
        // that test, so a CR LF pair keeps only its line feed when several lines are allowed.
        if (code == U'\n' || code == U'\t' || isLineSeparator(code)) {
            ++r.removed;
            if (bounds.multiline && isLineSeparator(code)) {
                put(U'\n');
                hasBase = false;
            } else {
                put(U' ');
                hasBase = true;
                marksOnBase = 0;
            }
            continue;
        }
        // The base and its count of marks are left alone here, so slipping a removed character
        // between marks does not earn the base another four.
        if (isControl(code) || isDirectionMark(code) || isNoncharacter(code)) {
            ++r.removed;
            continue;
        }
        if (isCombiningMark(code)) {
            if (!hasBase || marksOnBase >= kMarksPerBase) {
                ++r.marks;
                continue;
            }
            ++marksOnBase;
        } else {
            hasBase = true;
            marksOnBase = 0;
        }
        put(code);
    }
    if (over) {
        r.cut = true;
        // Drops what was kept between the last place with room for the ellipsis and the bound
        // itself.
        out.resize(cutBytes);
        out += kEllipsis;
    }
    // A text that passed is answered as it came, byte for byte.
    if (!r.changed()) return std::string(text);
    return out;
}

// The line names the text by `what` and gives counts, without quoting any of it. The bytes kept
// are the size of the answer, so an added ellipsis or U+FFFD counts among them.
std::string cleanAndLog(std::string_view text, const Bounds& bounds, const std::string& what) {
    Report report;
    std::string shown = clean(text, bounds, &report);
    if (report.changed())
        logLine(LogLevel::Warning,
                "%s: an outside text cleaned before it is shown: %zu bytes kept of %zu%s; %zu control or "
                "direction characters removed, %zu malformed sequences replaced, %zu combining marks dropped",
                what.c_str(), shown.size(), report.bytesBefore, report.cut ? " (cut)" : "", report.removed,
                report.replaced, report.marks);
    return shown;
}

} // namespace OutsideText
