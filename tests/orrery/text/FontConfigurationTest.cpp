/*
 * Checks the parser for text bitmap-font descriptions and the cache in front of it. Most tests
 * assemble a description from a common line, a page line and glyph lines, parse it from memory
 * under a made-up file name, and query glyphs, kerning and image path. Damaged input must yield no
 * font and a log line naming the file and the reason. The remaining tests load a fixture from disk
 * to follow cache ownership and the file size bound.
 */
#include "foundation/Log.h"
#include "orrery/text/CCBMFontConfiguration.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The 128 x 64 page size here is what the out-of-bounds glyph cases below are measured against.
const char* kCommon = "common lineHeight=32 base=26 scaleW=128 scaleH=64 pages=1 packed=0\n";
const char* kPage = "page id=0 file=\"pello.png\"\n";

// Builds one glyph line with fixed offsets and advance, so a test varies only the code and
// rectangle. The code is a long so that a case can write a number beyond 32 bits.
std::string charLine(long id, int x = 0, int y = 0, int width = 20, int height = 24) {
    return "char id=" + std::to_string(id) + "   x=" + std::to_string(x) + "     y=" + std::to_string(y) +
           "     width=" + std::to_string(width) + "    height=" + std::to_string(height) +
           "    xoffset=1     yoffset=4     xadvance=22    page=0  chnl=0\n";
}

// Parses from memory with 2048 as the largest page side and returns null on refusal. The name
// supplies the folder put before the image name and appears in the error lines.
Ref<CCBMFontConfiguration> parse(const std::string& text, const std::string& name = "fonts/pello.fnt") {
    auto configuration = makeRef<CCBMFontConfiguration>();
    if (!configuration->parseConfigText(text, name, 2048)) return nullptr;
    return configuration;
}

} // namespace

TEST(FontConfigurationTest, ReadsTheStandardTextFormat) {
    std::string text =
        std::string("info face=\"Pello\" size=32 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 "
                    "smooth=1 aa=1 padding=1,2,3,4 spacing=1,1\n") +
        kCommon + kPage + "chars count=2\n" +
        "char id=65   x=3     y=5     width=20    height=24    xoffset=-1    yoffset=4     "
        "xadvance=22    page=0  chnl=0\n" +
        charLine(86, 20, 0) + "kernings count=1\nkerning first=65  second=86  amount=-2\n";
    auto font = parse(text);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->commonHeight(), 32u);
    EXPECT_EQ(font->atlasName(), "fonts/pello.png");
    EXPECT_TRUE(font->hasGlyph(65));
    EXPECT_FALSE(font->hasGlyph(66));
    const _BMFontDef& a = font->fontDef(65);
    EXPECT_EQ(a.charID, 65u);
    EXPECT_EQ(a.rect, CGRectMake(3, 5, 20, 24));
    EXPECT_EQ(a.xOffset, -1);
    EXPECT_EQ(a.yOffset, 4);
    EXPECT_EQ(a.xAdvance, 22);
    // A code with no glyph yields a definition with an empty rectangle, so callers can ask without
    // checking first.
    EXPECT_EQ(font->fontDef(66).rect, CGRectZero);
    EXPECT_EQ(font->kerningCount(), 1u);
    EXPECT_EQ(font->kerningAmount(65, 86), -2);
    // Kerning pairs are ordered: 65 then 86 has an amount, while the reverse, like any unlisted
    // pair, gives 0.
    EXPECT_EQ(font->kerningAmount(86, 65), 0);
    EXPECT_EQ(font->kerningAmount(0xFFFF, 65), 0);
    // The parse leaves the padding alone; the info reader takes it in top, right, bottom, left order.
    EXPECT_EQ(font->padding().top, 0);
    // Passes only the text before the first line break, the info line, whose padding reads
    // 1,2,3,4.
    ASSERT_TRUE(font->parseInfoArguments(text.substr(0, text.find('\n'))));
    EXPECT_EQ(font->padding().top, 1);
    EXPECT_EQ(font->padding().right, 2);
    EXPECT_EQ(font->padding().bottom, 3);
    EXPECT_EQ(font->padding().left, 4);
}

// The carriage return before each line break must not end up in the last value or in the image
// name. The folder is taken from the font's path: none for "bare.fnt", "a/b/" for "a/b/c.fnt".
TEST(FontConfigurationTest, ImageNameIsBesideTheFontFileAndLinesMayEndInCarriageReturns) {
    std::string text =
        "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=1 packed=0\r\n"
        "page id=0 file=\"glyphs.png\"\r\n"
        "char id=97 x=0 y=0 width=10 height=12 xoffset=0 yoffset=2 xadvance=11 page=0 chnl=0\r\n";
    auto bare = parse(text, "bare.fnt");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->atlasName(), "glyphs.png");
    EXPECT_EQ(bare->commonHeight(), 20u);
    EXPECT_EQ(bare->fontDef(97).xAdvance, 11);
    auto nested = parse(text, "a/b/c.fnt");
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->atlasName(), "a/b/glyphs.png");
}

// Code 2047 is the last one kept. A higher code drops only that glyph with a log line; the font
// still loads, and the glyph count of 1 shows the others took no place.
TEST(FontConfigurationTest, CharacterCodesUpTo2047AreKeptAndHigherOnesLeftOut) {
    LogCapture log;
    auto font = parse(std::string(kCommon) + kPage + charLine(2047) + charLine(2048) + charLine(8364));
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->hasGlyph(2047));
    EXPECT_FALSE(font->hasGlyph(2048));
    EXPECT_FALSE(font->hasGlyph(8364));
    EXPECT_EQ(font->glyphCount(), 1u);
    EXPECT_TRUE(log.contains("character 2048 is beyond the supported range"));
    EXPECT_TRUE(log.contains("character 8364 is beyond the supported range"));
}

// Repeated entries are not errors: the second rectangle origin, (40, 8), and the second amount,
// -5, win.
TEST(FontConfigurationTest, LaterDefinitionsAndKerningPairsReplaceEarlierOnes) {
    auto font = parse(std::string(kCommon) + kPage + charLine(65, 0, 0) + charLine(65, 40, 8) +
                      "kerning first=65 second=86 amount=-2\nkerning first=65 second=86 amount=-5\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->fontDef(65).rect.origin, CGPointMake(40, 8));
    EXPECT_EQ(font->kerningAmount(65, 86), -5);
}

TEST(FontConfigurationTest, DamagedFilesAreRefusedWithALogLine) {
    // The logged text is a fragment that must appear in the log, so each case is refused for its
    // own reason and not for some earlier fault in the text.
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    const Case cases[] = {
        {"truncated char line", std::string(kCommon) + kPage + "char id=65 x=0 y=0 width=20 height",
         "line 3"},
        {"letters where a number belongs",
         std::string(kCommon) + kPage +
             "char id=A x=0 y=0 width=1 height=1 "
             "xoffset=0 yoffset=0 xadvance=1 page=0",
         "malformed char line"},
        {"number beyond 32 bits", std::string(kCommon) + kPage + charLine(99999999999L),
         "malformed char line"},
        {"negative glyph size", std::string(kCommon) + kPage + charLine(65, 0, 0, -4, 10),
         "negative glyph rectangle"},
        {"glyph past the right edge", std::string(kCommon) + kPage + charLine(65, 110, 0, 20, 24),
         "lies outside its 128 x 64 page"},
        {"glyph past the bottom edge", std::string(kCommon) + kPage + charLine(65, 0, 50, 20, 24),
         "lies outside its 128 x 64 page"},
        {"two pages",
         "common lineHeight=32 base=26 scaleW=128 scaleH=64 pages=2 packed=0\n" + std::string(kPage),
         "only one page is supported"},
        {"page larger than a texture",
         "common lineHeight=32 base=26 scaleW=4096 scaleH=64 pages=1 packed=0\n" + std::string(kPage),
         "page can't be larger than supported"},
        {"second page id", std::string(kCommon) + "page id=1 file=\"pello.png\"\n",
         "only page 0 is supported"},
        {"unquoted image name", std::string(kCommon) + "page id=0 file=pello.png\n", "no quoted image name"},
        {"empty image name", std::string(kCommon) + "page id=0 file=\"\"\n", "no quoted image name"},
        {"no page line", std::string(kCommon) + charLine(65), "the font has no image"},
        {"no common line", std::string(kPage) + charLine(65), "no \"common\" line"},
        {"malformed common line", "common lineHeight=32 base=26\n" + std::string(kPage),
         "malformed common line"},
        {"malformed kerning", std::string(kCommon) + kPage + "kerning first=65 second=\n",
         "malformed kerning"},
        {"empty file", "", "no \"common\" line"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a message from an earlier one from satisfying this
        // check.
        LogCapture log;
        EXPECT_FALSE(parse(c.text)) << c.what;
        EXPECT_TRUE(log.contains("Error parsing FNTfile: fonts/pello.fnt")) << c.what << ": " << log.text();
        EXPECT_TRUE(log.contains(c.logged)) << c.what << ": " << log.text();
    }
}

TEST(FontConfigurationTest, CacheParsesEachFileOnceUntilPurged) {
    // Starts from an empty cache, so fonts loaded by earlier tests can't affect the result.
    ccPurgeFntConfigurationCache();
    std::string path = std::string(PELLO_TEST_DATA) + "/fixtures/kerning.fnt";
    CCBMFontConfiguration* first = ccLoadFntConfiguration(path);
    ASSERT_NE(first, nullptr);
    // The loader returns a raw pointer that the cache keeps alive. This reference carries the
    // object past the purge, after which a retain count of 1 shows that the cache has let go.
    Ref<CCBMFontConfiguration> held(first);
    EXPECT_EQ(ccLoadFntConfiguration(path), first);
    ccPurgeFntConfigurationCache();
    EXPECT_EQ(held->retainCount(), 1u);
    CCBMFontConfiguration* second = ccLoadFntConfiguration(path);
    // The first object is still held, so its address can't be reused, and a different pointer
    // proves a new parse.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->kerningAmount(65, 86), -2);

    LogCapture log;
    // A missing file gives null from the cached loader and from the direct factory below, with the
    // path in the log.
    EXPECT_EQ(ccLoadFntConfiguration("no/such/font.fnt"), nullptr);
    EXPECT_TRUE(log.contains("Error parsing FNTfile: no/such/font.fnt"));
    EXPECT_FALSE(CCBMFontConfiguration::configurationWithFNTFile("no/such/font.fnt"));
    ccPurgeFntConfigurationCache();
}

// A description padded far beyond any font's is refused unread, with a line naming it.
TEST(FontConfigurationTest, AFileBeyondTheBoundIsRefusedUnread) {
    TemporaryFolder folder;
    std::string padded = folder.file("padded.fnt");
    std::filesystem::copy_file(std::string(PELLO_TEST_DATA) + "/fixtures/kerning.fnt", padded);
    // Growing the copy adds zero bytes until it is one byte past the bound. The same fixture loads
    // in the cache test, so the original text isn't what gets it refused.
    std::filesystem::resize_file(padded, CCBMFontConfiguration::kMaximumFileSize + 1);
    LogCapture log;
    auto configuration = makeRef<CCBMFontConfiguration>();
    EXPECT_FALSE(configuration->initWithFNTfile(padded));
    EXPECT_TRUE(log.contains("padded.fnt")) << log.text();
}
