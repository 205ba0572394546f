// Texts from outside before they are shown: hostile characters never pass, long texts and stacks
// of combining marks are cut to their bounds with a line, and fine texts come back byte for byte.
#include "foundation/OutsideText.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The code points of a UTF-8 text; a malformed one fails the test.
std::u32string codePointsOf(const std::string& text) {
    // Each lead byte gives the count of bytes that follow in its high bits and opens the code with
    // its low bits; each following byte adds six bits. C3 A9 gives 3 from the lead, then 3 * 64 +
    // 0x29 = 0xE9.
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // 0xxxxxxx stands alone, 110xxxxx takes one more byte, 1110xxxx two and 11110xxx three.
        // Anything else, such as a continuation byte in the lead position, gives -1, which fails
        // the test and ends the decoding.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        EXPECT_GE(extra, 0) << "malformed byte at " << i;
        if (extra < 0 || i + std::size_t(extra) >= text.size() + 1) return out;
        // The mask strips the length bits from the lead: 0x1F with one following byte, 0x0F with
        // two, 0x07 with three.
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        // The bit arithmetic alone would accept ED A0 80 as U+D800, but UTF-8 may not carry
        // surrogates, so they are checked apart.
        EXPECT_FALSE(code >= 0xD800 && code <= 0xDFFF) << "a surrogate at " << i;
        out += code;
        i += std::size_t(extra) + 1;
    }
    return out;
}

// Covers the C0 controls, DEL with the C1 range, the direction marks, embeddings, overrides and
// isolates, and the line and paragraph separators. A tab counts as hostile in both modes.
bool isHostile(char32_t code, bool multiline) {
    // Must come first: a line feed is below 0x20, so the next test would refuse it even where
    // several lines are allowed.
    if (code == U'\n') return !multiline;
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x200E || code == 0x200F ||
           (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x061C ||
           code == 0x2028 || code == 0x2029;
}

struct Kind {
    const char* name;
    OutsideText::Bounds bounds;
};
// The tests that loop over this table run their cases under each of these bounds, so a result
// expected there must hold for a title, a message and a label alike.
const Kind kKinds[] = {
    {"title", OutsideText::kTitle}, {"message", OutsideText::kMessage}, {"label", OutsideText::kLabel}};
} // namespace

TEST(OutsideTextTest, NoHostileCharacterPassesAndWhatIsLeftIsValidText) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Some literals are split because a hex escape takes every hex digit after it: unsplit, \xA6
    // followed by b would be read as one escape. The NUL case passes its length, 4 + 1 + 5 = 10,
    // since a plain C string would end at the NUL.
    const std::vector<Case> cases = {
        {"NUL", std::string("Free\0coins", 10)},
        {"BEL", "Free\acoins"},
        {"ESC", "Free\x1B[31mcoins"},
        {"backspace", "Free\b\b\b\bPaid"},
        {"DEL and a C1 control", "Free\x7F coins\xC2\x9B"},
        {"right-to-left override", "Free \xE2\x80\xAEsnioc"},
        {"embeddings and pop", "\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD"},
        {"isolates", "a\xE2\x81\xA6"
                     "b\xE2\x81\xA7"
                     "c\xE2\x81\xA8"
                     "d\xE2\x81\xA9"},
        {"left-to-right and right-to-left marks", "a\xE2\x80\x8E"
                                                  "b\xE2\x80\x8F"},
        {"Arabic letter mark", "a\xD8\x9C"},
        {"line and paragraph separators", "a\xE2\x80\xA8"
                                          "b\xE2\x80\xA9"},
        {"carriage return and tab", "a\r\nb\tc"},
        {"invalid UTF-8", "a\xFF\xFE"
                          "b\xC3"},
        {"a stray continuation byte", "a\x80"
                                      "b"},
        {"an overlong slash", "a\xC0\xAF"
                              "b"},
        {"an encoded lone surrogate", "a\xED\xA0\x80"
                                      "b\xED\xBF\xBF"},
        {"beyond U+10FFFF", "a\xF4\x90\x80\x80"},
        {"a noncharacter", "a\xEF\xBF\xBE"},
        {"marks with no base", "\xCC\x81\xCC\x82"
                               "a"},
    };
    for (const Kind& kind : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            OutsideText::Report report;
            const std::string shown = OutsideText::clean(c.text, kind.bounds, &report);
            // Each case holds something unfit under all three bounds, so a report without a change
            // means that it went unnoticed.
            EXPECT_TRUE(report.changed());
            const std::u32string codes = codePointsOf(shown);
            for (char32_t code : codes)
                EXPECT_FALSE(isHostile(code, kind.bounds.multiline)) << std::hex << uint32_t(code);
            // A text made of nothing but hostile characters, such as the embeddings, may come back
            // empty, and then there is no first character to look at.
            if (!codes.empty()) {
                EXPECT_FALSE(OutsideText::isCombiningMark(codes[0])) << "a mark with no base";
            }
            // This also requires that whatever cleaning puts in, such as a replacement character,
            // is itself accepted as fine.
            EXPECT_EQ(OutsideText::clean(shown, kind.bounds), shown) << "cleaning twice changes nothing more";
        }
    }
    // A line feed stays in a message; a title shows one line.
    EXPECT_EQ(OutsideText::clean("One\nTwo", OutsideText::kMessage), "One\nTwo");
    // The line feed becomes a space instead of vanishing, which keeps the two words apart.
    EXPECT_EQ(OutsideText::clean("One\nTwo", OutsideText::kTitle), "One Two");
    // U+2029 turns into a line feed where several lines are allowed, so the break itself survives.
    EXPECT_EQ(OutsideText::clean("a\xE2\x80\xA9"
                                 "b",
                                 OutsideText::kMessage),
              "a\nb");
    // A control is dropped with nothing put in its place. The length 3 is needed to get the NUL
    // into the string.
    EXPECT_EQ(OutsideText::clean(std::string("a\0b", 3), OutsideText::kLabel), "ab");
    // Three bad bytes in a row give a single U+FFFD, encoded EF BF BD, not one for each byte.
    EXPECT_EQ(OutsideText::clean("a\xFF\xFF\xFF"
                                 "b",
                                 OutsideText::kLabel),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(OutsideTextTest, FineTextsComeBackByteForByte) {
    // These go through all three bounds, so a text added here must fit the tightest one and hold
    // no line feed, which a title would change.
    const char* fine[] = {
        "",
        "Skyline Drift is out now!",
        "Get it",
        "Caf\xC3\xA9 cre\xCC\x80me",                       // a precomposed and a combining accent
        "Vi\xE1\xBB\x87t Nam Ti\xE1\xBA\xBF\x6E\xCC\x81g", // Vietnamese, two marks on one letter
        "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80", // Devanagari with its signs
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\xA8\xD9\x83",    // Arabic, no marks
        "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", // CJK and emoji
        "Tabs are not here; \"quotes\", <angles> & 100% %s %n",
    };
    for (const Kind& kind : kKinds)
        for (const char* text : fine) {
            SCOPED_TRACE(std::string(kind.name) + ": " + text);
            OutsideText::Report report;
            EXPECT_EQ(OutsideText::clean(text, kind.bounds, &report), text);
            EXPECT_FALSE(report.changed());
            // The logging variant must stay silent when nothing was changed.
            LogCapture log;
            EXPECT_EQ(OutsideText::cleanAndLog(text, kind.bounds, "Test: a fine text"), text);
            EXPECT_TRUE(log.text().empty()) << log.text();
        }
    // Stands apart from the table because a title does not keep line feeds. The one at the end
    // stays too: a message is not trimmed there.
    EXPECT_EQ(OutsideText::clean("First line\nSecond line\n", OutsideText::kMessage),
              "First line\nSecond line\n");
}

TEST(OutsideTextTest, LongTextsAndStacksOfMarksAreCutToTheirBoundsWithALine) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::string megabyte(1 << 20, 'W');
    std::string accented;
    while (accented.size() < (1u << 20))
        accented += "\xC3\xA9"; // two bytes a character: a cut must not split one
    // At ten bytes a line the loop stops after 104,858 lines, at 1,048,580 bytes, the first
    // multiple of ten that is not below 1 << 20.
    std::string manyLines;
    while (manyLines.size() < (1u << 20))
        manyLines += "word word\n";
    // One letter and 2,000 marks of two bytes each make 4,001 bytes.
    std::string marks = "Z";
    for (int i = 0; i < 2000; ++i)
        marks += "\xCC\x81"; // U+0301
    const std::vector<Case> cases = {{"1 MB of one letter", megabyte},
                                     {"1 MB of a two-byte letter", accented},
                                     {"1 MB of short lines", manyLines},
                                     {"2,000 combining marks on one letter", marks}};
    for (const Kind& kind : kKinds)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ": " + c.name);
            LogCapture log;
            const std::string shown = OutsideText::cleanAndLog(c.text, kind.bounds, "NF: popup 7 \"title\"");
            EXPECT_LE(shown.size(), kind.bounds.maximumBytes);
            // Decoding also shows that no cut fell inside a character, and it gives the count of
            // characters, which is bounded apart from the bytes.
            const std::u32string codes = codePointsOf(shown);
            EXPECT_LE(codes.size(), kind.bounds.maximumCharacters);
            // Counts the marks in a row: a base character sets the run back to 0, so the longest
            // run is the tallest stack on one letter.
            std::size_t run = 0, longestRun = 0;
            for (char32_t code : codes) {
                run = OutsideText::isCombiningMark(code) ? run + 1 : 0;
                longestRun = std::max(longestRun, run);
            }
            EXPECT_LE(longestRun, OutsideText::kMarksPerBase);
            EXPECT_TRUE(log.contains(LogLevel::Warning, "NF: popup 7 \"title\": an outside text cleaned"))
                << log.text();
            // The line must tell the size in bytes before the cleaning, such as 4001 for the stack
            // of marks.
            EXPECT_TRUE(log.contains(std::to_string(c.text.size()))) << log.text();
        }
    // A cut text says so with an ellipsis at its end, inside the bound.
    OutsideText::Report report;
    // The ellipsis uses up one character of the allowance, hence one W fewer than the maximum,
    // though it is three bytes long.
    const std::string cut = OutsideText::clean(megabyte, OutsideText::kTitle, &report);
    EXPECT_TRUE(report.cut);
    EXPECT_EQ(cut, std::string(OutsideText::kTitle.maximumCharacters - 1, 'W') + "\xE2\x80\xA6");
    // The marks beyond the cap are dropped; those within it stay on their letter.
    const std::string capped = OutsideText::clean(marks, OutsideText::kMessage, &report);
    // The title above left cut set in this same report, so this also shows that a call does not
    // carry over the earlier result.
    EXPECT_FALSE(report.cut);
    // The count is of the marks dropped, not of those kept.
    EXPECT_EQ(report.marks, 2000 - OutsideText::kMarksPerBase);
    // One byte for the Z and two for each U+0301 that stayed.
    EXPECT_EQ(capped.size(), 1 + 2 * OutsideText::kMarksPerBase);
}

// The check that a text sent to the player's contacts must pass whole (the SMS invitation).
TEST(OutsideTextTest, APlainLineHasNoControlDirectionMarkOrLineBreak) {
    struct Case {
        std::string text;
        bool plain;
    };
    // The check answers yes or no and the empty text passes. C2 85 is U+0085, a C1 control. The
    // last four are malformed UTF-8: a byte that never occurs in it, an overlong slash, a
    // surrogate, and a lead byte without its second byte.
    const Case cases[] = {
        {"Join me in Pellodrome! https://example.org/get", true},
        {"Caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80", true},
        {"", true},
        {std::string("a\0b", 3), false},
        {"a\nb", false},
        {"a\tb", false},
        {"a\x1B"
         "b",
         false},
        {"a\x7F", false},
        {"a\xC2\x85", false},
        {"a\xE2\x80\xAE"
         "b",
         false},
        {"a\xE2\x81\xA6"
         "b",
         false},
        {"a\xE2\x80\x8F"
         "b",
         false},
        {"a\xE2\x80\xA8"
         "b",
         false},
        {"a\xFF", false},
        {"a\xC0\xAF", false},
        {"a\xED\xA0\x80", false},
        {"a\xC3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OutsideText::isPlainLine(c.text), c.plain) << c.text;
}

TEST(OutsideTextTest, CombiningMarksAreTold) {
    // Marks from several scripts along with the variation selectors FE0F and E0100. The last two
    // lie beyond U+FFFF, where a 16-bit comparison would miss them.
    for (char32_t mark : {0x0300u, 0x0301u, 0x036Fu, 0x0489u, 0x05B0u, 0x064Bu, 0x093Cu, 0x094Du, 0x0E48u,
                          0x1AB0u, 0x1DC0u, 0x20D0u, 0x20DDu, 0xFE20u, 0xFE0Fu, 0x1D167u, 0xE0100u})
        EXPECT_TRUE(OutsideText::isCombiningMark(mark)) << std::hex << uint32_t(mark);
    // U+02FF and U+0370 sit directly on either side of the block 0300 to 036F. The Hebrew, Arabic,
    // Devanagari and Thai letters share their blocks with marks from the list above.
    for (char32_t base : {0x41u, 0xE9u, 0x02FFu, 0x0370u, 0x05D0u, 0x0627u, 0x0915u, 0x0E01u, 0x4E2Du,
                          0xFFFDu, 0x1F600u, 0x10FFFFu})
        EXPECT_FALSE(OutsideText::isCombiningMark(base)) << std::hex << uint32_t(base);
}
