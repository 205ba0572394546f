/*
 * Checks font lookup, text measuring, line breaking and drawing against real DejaVu faces, so
 * those fonts must be installed for the tests to pass. Wrap widths for the line-break cases come
 * from measure itself, which keeps them independent of exact glyph metrics. Layout cost is read as
 * the difference of a running counter in TextRenderer. Registered fonts and aliases are shared
 * state too, so a test that adds them ends by clearing them.
 */
#include "platform/media/TextRenderer.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {
// Columns and rows that received any coverage.
struct Extent {
    // The extent starts inverted, so the first covered pixel replaces all four values through min
    // and max. A buffer without coverage keeps them, and a blank drawing then fails a check such
    // as top < 8.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
// Expects one byte per pixel in rows of exactly width bytes. With width 128, index 300 is column
// 44 (300 % 128) of row 2 (300 / 128).
Extent extentOf(const std::vector<uint8_t>& buffer, int width) {
    Extent e;
    for (std::size_t i = 0; i < buffer.size(); ++i)
        if (buffer[i]) {
            int x = int(i % std::size_t(width)), y = int(i / std::size_t(width));
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    return e;
}
} // namespace

TEST(TextRendererTest, FindsFontsByNameAndRefusesUnknownOnes) {
    auto font = TextRenderer::findFont("DejaVuSans", 20);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->pointSize(), 20);
    // Compares pointers: the second lookup must give the very same Font object, not merely an
    // equal one.
    EXPECT_EQ(TextRenderer::findFont("DejaVuSans", 20), font); // shared while alive
    EXPECT_FALSE(TextRenderer::findFont("No Such Font", 20));
    TextRenderer::registerFontAlias("Helvetica", "DejaVuSans");
    EXPECT_TRUE(TextRenderer::findFont("Helvetica", 12));
    TextRenderer::clearRegistrations();
    // The same lookup succeeded two lines earlier, so a name must not go on resolving through its
    // alias once the registrations are cleared.
    EXPECT_FALSE(TextRenderer::findFont("Helvetica", 12));
}

TEST(TextRendererTest, RecentFacesStayOpenAfterTheirLabelsAreGone) {
    // A weak pointer does not own the font, so after the inner block only a reference kept by
    // TextRenderer itself can stop it from expiring.
    std::weak_ptr<Font> first;
    {
        auto font = TextRenderer::findFont("DejaVuSans", 23);
        ASSERT_TRUE(font);
        first = font;
    }
    EXPECT_FALSE(first.expired()) << "a label made next in the same face must not open it again";
    EXPECT_EQ(TextRenderer::findFont("DejaVuSans", 23), first.lock());
    // Only the recent ones: a long run through many sizes does not keep every face.
    for (int size = 100; size < 140; ++size)
        ASSERT_TRUE(TextRenderer::findFont("DejaVuSans", float(size)));
    // Forty other sizes, 100 to 139, have been asked for by now and none is held here; that must
    // be enough to push size 23 out.
    EXPECT_TRUE(first.expired());
}

TEST(TextRendererTest, MeasureCountsLinesAndTheWidestLine) {
    auto font = TextRenderer::findFont("DejaVuSans", 16);
    ASSERT_TRUE(font);
    TextSize one = TextRenderer::measure(*font, "Hello");
    TextSize two = TextRenderer::measure(*font, "Hello\nHello, world");
    EXPECT_GT(one.width, 20);
    EXPECT_EQ(one.height, font->lineHeight());
    EXPECT_EQ(two.height, 2 * font->lineHeight());
    // The second line contains the first line's text and more, so a width taken from the first
    // line alone would fail here.
    EXPECT_GT(two.width, one.width);
    // Only the width of empty text is fixed; its height is left open.
    EXPECT_EQ(TextRenderer::measure(*font, "").width, 0);
}

TEST(TextRendererTest, LineBreakModes) {
    auto font = TextRenderer::findFont("DejaVuSans", 16);
    ASSERT_TRUE(font);
    const std::string text = "one two three four";
    // Room for "one two" and 2 more. "three" and "four" do not fit together in that, so word
    // wrapping gives them a line each.
    float width = TextRenderer::measure(*font, "one two").width + 2;
    EXPECT_EQ(TextRenderer::layoutLines(*font, text, width, LineBreakMode::WordWrap),
              (std::vector<std::string>{"one two", "three", "four"}));
    // Clip does no cutting at layout: the text comes back whole although it is wider than the box.
    EXPECT_EQ(TextRenderer::layoutLines(*font, text, width, LineBreakMode::Clip),
              (std::vector<std::string>{text}));
    auto tail = TextRenderer::layoutLines(*font, text, width, LineBreakMode::TailTruncation);
    ASSERT_EQ(tail.size(), 1u);
    // rfind from position 0 can match only at the front, so this is a starts-with test.
    EXPECT_EQ(tail[0].rfind("one", 0), 0u);
    EXPECT_NE(tail[0].find("\u2026"), std::string::npos);
    auto mono = TextRenderer::findFont("DejaVuSansMono", 16);
    ASSERT_TRUE(mono);
    // In a monospaced face the split is predictable: a box of four characters plus 1 takes four at
    // a time, so ten letters give 4, 4 and 2.
    auto characters = TextRenderer::layoutLines(
        *mono, "abcdefghij", TextRenderer::measure(*mono, "abcd").width + 1, LineBreakMode::CharacterWrap);
    EXPECT_EQ(characters, (std::vector<std::string>{"abcd", "efgh", "ij"}));
}

// Laying out costs in proportion to the text: a word joins its line without the line being
// measured again, and a cut line is measured once from each end. Counted, not timed.
TEST(TextRendererTest, LayingOutMeasuresEachCharacterAFewTimesAtMost) {
    auto font = TextRenderer::findFont("DejaVuSans", 16);
    ASSERT_TRUE(font);
    std::string words;
    // The phrase is 14 characters long and is added whole, so the loop stops at 20006 characters.
    // That is why the limits below use the string's own size.
    while (words.size() < 20000)
        words += "AVoid To wait ";
    // Without a space there is no gap between words to break at, so even word wrapping has to
    // split this between characters.
    const std::string oneWord(20000, 'W');
    const float wide = 1e9f, narrow = 300;
    struct Case {
        const char* name;
        const std::string* text;
        float width;
        LineBreakMode mode;
    };
    const Case cases[] = {
        {"words on one wide line", &words, wide, LineBreakMode::WordWrap},
        {"words wrapped in a box", &words, narrow, LineBreakMode::WordWrap},
        {"one word broken between characters", &oneWord, narrow, LineBreakMode::WordWrap},
        {"characters on one wide line", &words, wide, LineBreakMode::CharacterWrap},
        {"characters wrapped in a box", &oneWord, narrow, LineBreakMode::CharacterWrap},
        {"cut at the tail", &words, narrow, LineBreakMode::TailTruncation},
        {"cut at the head", &words, narrow, LineBreakMode::HeadTruncation},
        {"cut in the middle", &words, narrow, LineBreakMode::MiddleTruncation},
        {"clipped", &words, narrow, LineBreakMode::Clip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned long long before = TextRenderer::charactersMeasured();
        std::vector<std::string> lines = TextRenderer::layoutLines(*font, *c.text, c.width, c.mode);
        const unsigned long long measured = TextRenderer::charactersMeasured() - before;
        // The limit grows linearly: 80016 for the 20000 letters. Measuring the whole line again
        // for each of the 4287 words would cost tens of millions and fail clearly.
        EXPECT_LE(measured, 4 * c.text->size() + 16);
        ASSERT_FALSE(lines.empty());
        // Clipped text stays wider than the box, so it is left out. The measuring done here comes
        // after the count was taken and does not disturb it.
        if (c.width == narrow && c.mode != LineBreakMode::Clip) {
            for (const std::string& line : lines)
                EXPECT_LE(TextRenderer::measure(*font, line).width, narrow) << line;
        }
    }
    // A line is measured once more to be drawn; the layout then costs as much again, no more.
    std::vector<uint8_t> buffer(512 * 64, 0);
    const unsigned long long before = TextRenderer::charactersMeasured();
    TextRenderer::render(*font, words, wide, 64, TextAlignment::Center, LineBreakMode::WordWrap,
                         buffer.data(), 512, 64);
    EXPECT_LE(TextRenderer::charactersMeasured() - before, 5 * words.size());
}

TEST(TextRendererTest, RendersInsideTheBoxWithItsAlignment) {
    auto font = TextRenderer::findFont("DejaVuSans", 16);
    ASSERT_TRUE(font);
    // The buffer is larger than the 100.7 by 20.2 box, so coverage that strays past column 100 or
    // row 20 still lands in it and is seen.
    const int width = 128, height = 32;
    std::vector<Extent> extents;
    for (TextAlignment alignment : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        std::vector<uint8_t> buffer(width * height, 0);
        TextRenderer::render(*font, "Hi", 100.7f, 20.2f, alignment, LineBreakMode::WordWrap, buffer.data(),
                             width, height);
        Extent e = extentOf(buffer, width);
        EXPECT_GE(e.left, 0);
        EXPECT_LE(e.right, 100);
        EXPECT_LE(e.bottom, 20);
        EXPECT_LT(e.top, 8); // laid out from the top
        extents.push_back(e);
    }
    // Extents were pushed in loop order: 0 is left, 1 is centre, 2 is right.
    EXPECT_LT(extents[0].left, 3);
    EXPECT_GT(extents[1].left, 30);
    EXPECT_GT(extents[2].left, extents[1].left);
    EXPECT_GT(extents[2].right, 90);
}

// FreeType opens a font from its table directory alone: a font cut short would open and draw
// nothing. It is refused, with a line naming the file; the whole file still opens.
TEST(TextRendererTest, AFontFileCutShortIsRefusedWithALineNamingIt) {
    TemporaryFolder folder;
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An unreadable font file leaves bytes empty; stopping here keeps the refusals below from
    // passing for the wrong reason.
    ASSERT_GT(bytes.size(), 1000u);
    TextRenderer::registerFont("WholeTestFont", folder.write("whole.ttf", bytes));
    // Half the file still holds the table directory, which sits at the front, but not all the data
    // it points to. The six-byte stub below is shorter than even the 12-byte header.
    TextRenderer::registerFont("CutTestFont", folder.write("cut.ttf", bytes.substr(0, bytes.size() / 2)));
    TextRenderer::registerFont("StubTestFont", folder.write("stub.ttf", bytes.substr(0, 6)));
    EXPECT_TRUE(TextRenderer::findFont("WholeTestFont", 20));
    for (const char* name : {"CutTestFont", "StubTestFont"}) {
        // A fresh capture for each name, so the warning about one file cannot satisfy the check
        // for the other.
        LogCapture log;
        EXPECT_FALSE(TextRenderer::findFont(name, 20)) << name;
        std::string file = std::string(name) == "CutTestFont" ? "cut.ttf" : "stub.ttf";
        EXPECT_TRUE(log.contains(LogLevel::Warning, file)) << log.text();
    }
    TextRenderer::clearRegistrations();
}
