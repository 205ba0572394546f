#include "foundation/Log.h"
#include "foundation/storage/Paths.h"
#include "orrery/LayerTestStage.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/CCArray.h"
#include "orrery/text/CCBMFontConfiguration.h"
#include "orrery/text/CCLabelAtlas.h"
#include "orrery/text/CCLabelBMFont.h"
#include "orrery/text/CCLabelTTF.h"
#include "orrery/textures/CCTexture2D.h"
#include "orrery/textures/CCTextureAtlas.h"
#include "platform/media/TextRenderer.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

#include <filesystem>
#include <fstream>

namespace {

const std::string kFixtures = std::string(PELLO_TEST_DATA) + "/fixtures/";
const std::string kKerningFont = kFixtures + "kerning.fnt";
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class LabelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!stage.ready()) GTEST_SKIP() << "no headless GL context: " << stage.error();
        CCLabelBMFont::purgeCachedData();
    }
    void TearDown() override { CCLabelBMFont::purgeCachedData(); }

    Ref<CCLabelBMFont> bitmapLabel(const std::string& text) {
        AutoreleasePool event;
        return CCLabelBMFont::labelWithString(text, kKerningFont);
    }
    static CCSprite* glyph(CCLabelBMFont* label, int index) {
        return static_cast<CCSprite*>(label->getChildByTag(index));
    }
    static int visibleGlyphs(CCLabelBMFont* label) {
        int count = 0;
        for (Object* child : *label->children())
            count += static_cast<CCNode*>(child)->visible() ? 1 : 0;
        return count;
    }

    LayerTestStage stage;
};

} // namespace

TEST_F(LabelTest, BitmapLabelKernsPairsAndTheFirstCharacterAgainst0xFFFF) {
    auto av = bitmapLabel("AV");
    ASSERT_TRUE(av);
    EXPECT_EQ(av->kerningAmountForFirst('A', 'V'), -2);
    // A: offset 1, 20 wide, advance 22. V follows 2 pixels further left, and the pen with it.
    EXPECT_EQ(glyph(av, 0)->positionInPixels().x, 11);
    EXPECT_EQ(glyph(av, 1)->positionInPixels().x, 22 + 10 - 2);
    EXPECT_EQ(av->contentSizeInPixels().width, 40);

    auto bv = bitmapLabel("VB");
    EXPECT_EQ(glyph(bv, 1)->positionInPixels().x, 20 + 2 + 9);
    // B opening a string is kerned against 0xFFFF (+3 in this font).
    auto b = bitmapLabel("B");
    EXPECT_EQ(glyph(b, 0)->positionInPixels().x, 3 + 2 + 9);
    EXPECT_EQ(b->contentSizeInPixels().width, 21 + 3);
}

TEST_F(LabelTest, BitmapLabelLinesAndHeights) {
    struct Case {
        const char* text;
        float height;
    };
    const Case cases[] = {{"A", 32}, {"A\nB", 64}, {"AB\n", 32}, {"A\n\nB", 96}, {"\n", 32}};
    for (const Case& c : cases)
        EXPECT_EQ(bitmapLabel(c.text)->contentSizeInPixels().height, c.height) << c.text;

    auto twoLines = bitmapLabel("A\nB");
    // A: line height 32, yoffset 4, 24 high; it sits one line above B.
    EXPECT_EQ(glyph(twoLines, 0)->positionInPixels().y, 32 + 28 - 12);
    EXPECT_EQ(glyph(twoLines, 2)->positionInPixels().y, 28 - 12);
    EXPECT_EQ(glyph(twoLines, 2)->positionInPixels().x, 2 + 9); // back to the left edge
    EXPECT_FALSE(twoLines->getChildByTag(1));                   // the line feed has no glyph

    // An underscore whose yoffset (40) exceeds the line height hangs below the line.
    auto underscore = bitmapLabel("_");
    EXPECT_EQ(glyph(underscore, 0)->positionInPixels().y, (32 - 40) - 2);
}

TEST_F(LabelTest, BitmapLabelReusesHiddenGlyphs) {
    auto label = bitmapLabel("ABABA");
    ASSERT_EQ(label->children()->count(), 5u);
    CCSprite* third = glyph(label, 2);
    label->setString("V");
    EXPECT_EQ(label->children()->count(), 5u);
    EXPECT_EQ(visibleGlyphs(label), 1);
    EXPECT_EQ(glyph(label, 0)->textureRectInPixels(), CGRectMake(40, 0, 20, 24));
    label->setString("BBBBB");
    EXPECT_EQ(label->children()->count(), 5u);
    EXPECT_EQ(visibleGlyphs(label), 5);
    EXPECT_EQ(glyph(label, 2), third);

    CGSize before = label->contentSizeInPixels();
    label->setString("");
    EXPECT_EQ(visibleGlyphs(label), 0);
    EXPECT_EQ(label->contentSizeInPixels(), before);
    EXPECT_EQ(label->string(), "");
}

TEST_F(LabelTest, BitmapLabelShowsCharactersTheFontLacksAsEmptyGlyphs) {
    LogCapture log;
    // A typographic apostrophe (U+2019), a euro sign (U+20AC), a damaged byte and a letter the
    // font has no glyph for.
    auto label = bitmapLabel("A\u2019V \u20AC\xff"
                             "ZB");
    ASSERT_TRUE(label);
    EXPECT_TRUE(log.contains("has no glyph for character U+2019"));
    EXPECT_TRUE(log.contains("has no glyph for character U+20AC"));
    EXPECT_TRUE(log.contains("has no glyph for character U+FFFD"));
    EXPECT_TRUE(log.contains("has no glyph for character U+005A"));
    // Every character has its glyph; the missing ones are empty and take no room.
    EXPECT_EQ(visibleGlyphs(label), 8);
    CCSprite* apostrophe = glyph(label, 1);
    ASSERT_TRUE(apostrophe);
    EXPECT_EQ(apostrophe->textureRectInPixels(), CGRectZero);
    EXPECT_EQ(apostrophe->positionInPixels().x, 22);
    // The apostrophe is V's neighbour: V is not kerned against A (-2) across it.
    EXPECT_EQ(glyph(label, 2)->positionInPixels().x, 22 + 10);
    // A 22, V 20, space 8, three empty glyphs, B 21 (offset 2, half width 9).
    EXPECT_EQ(glyph(label, 7)->positionInPixels().x, 50 + 2 + 9);
    EXPECT_EQ(label->contentSizeInPixels().width, 22 + 20 + 8 + 21);

    // Each missing character is reported once per font, not on every change.
    log.clear();
    label->setString("\u2019A");
    EXPECT_FALSE(log.contains("U+2019"));
    EXPECT_EQ(visibleGlyphs(label), 2);
    EXPECT_EQ(glyph(label, 1)->positionInPixels().x, 1 + 10);
    // An empty glyph reused by a defined character gets that character's rectangle again.
    label->setString("AB");
    EXPECT_EQ(glyph(label, 0)->textureRectInPixels(), CGRectMake(0, 0, 20, 24));
    // The top of the table is a glyph like any other.
    label->setString("\u07FF");
    EXPECT_EQ(visibleGlyphs(label), 1);
    EXPECT_EQ(label->contentSizeInPixels().width, 12);
}

TEST_F(LabelTest, FontPagesAreLimitedByTheGLTextureSize) {
    const int limit = CCConfiguration::sharedConfiguration()->maxTextureSize();
    ASSERT_GT(limit, 2048) << "Mesa's limit lies above the page size the fonts used to be held to";
    TemporaryFolder folder("label-page");
    const std::string path = folder.file("big.fnt");
    for (int size : {limit, limit + 1}) {
        {
            std::ofstream out(path);
            out << "common lineHeight=32 base=26 scaleW=" << size << " scaleH=64 pages=1 packed=0\n"
                << "page id=0 file=\"big.png\"\n";
        }
        CCLabelBMFont::purgeCachedData();
        LogCapture log;
        CCBMFontConfiguration* font = ccLoadFntConfiguration(path);
        if (size == limit) {
            EXPECT_TRUE(font) << log.text();
        } else {
            EXPECT_FALSE(font);
            EXPECT_TRUE(log.contains("page can't be larger than supported")) << log.text();
        }
    }
}

TEST_F(LabelTest, BitmapLabelPassesColourAndOpacityToItsGlyphs) {
    auto label = bitmapLabel("AB");
    EXPECT_EQ(label->anchorPoint(), CGPointMake(0.5f, 0.5f));
    EXPECT_EQ(label->doesOpacityModifyRGB(), label->texture()->hasPremultipliedAlpha());
    label->setColor(ccc3(10, 20, 30));
    label->setOpacity(128);
    EXPECT_EQ(glyph(label, 1)->color(), ccc3(10, 20, 30));
    EXPECT_EQ(glyph(label, 1)->opacity(), 128);
    label->setString("ABV"); // new glyphs take the label's opacity too
    EXPECT_EQ(glyph(label, 2)->opacity(), 128);
    EXPECT_EQ(glyph(label, 2)->color(), ccc3(10, 20, 30));
}

TEST_F(LabelTest, BitmapFontsWithoutAUsablePageImageAreRefused) {
    struct Case {
        std::string file;
        const char* logged;
    };
    const Case cases[] = {
        {kFixtures + "missing-image.fnt", "could not be loaded"},
        {kFixtures + "small-image.fnt", "lies outside its 32 x 32 page image"},
        {kFixtures + "no-such-font.fnt", "Error creating config for LabelBMFont"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        AutoreleasePool event;
        EXPECT_FALSE(CCLabelBMFont::labelWithString("AB", c.file)) << c.file;
        EXPECT_TRUE(log.contains(c.logged)) << log.text();
    }
}

TEST_F(LabelTest, TrueTypeLabelWithoutABoxIsAsLargeAsItsText) {
    AutoreleasePool event;
    auto label = CCLabelTTF::labelWithString("Pellodrome", kDejaVu, 24);
    ASSERT_TRUE(label);
    auto font = TextRenderer::findFont(kDejaVu, 24);
    ASSERT_TRUE(font);
    TextSize measured = TextRenderer::measure(*font, "Pellodrome");
    CCTexture2D* texture = label->texture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->contentSize(), CGSizeMake(measured.width, measured.height));
    auto isPowerOfTwo = [](uint32_t n) { return n && !(n & (n - 1)); };
    EXPECT_TRUE(isPowerOfTwo(texture->pixelsWide())) << texture->pixelsWide();
    EXPECT_TRUE(isPowerOfTwo(texture->pixelsHigh())) << texture->pixelsHigh();
    EXPECT_EQ(label->textureRect(), CGRectMake(0, 0, measured.width, measured.height));
    EXPECT_EQ(label->contentSize(), CGSizeMake(measured.width, measured.height));
    EXPECT_NE(label->description().find("Label = Pellodrome, FontName = " + std::string(kDejaVu) +
                                        ", FontSize = 24.0"),
              std::string::npos);

    // A box gives the texture the box's size whatever the text.
    auto boxed = CCLabelTTF::labelWithString("Hi", CGSizeMake(200, 60), TextAlignment::Left, kDejaVu, 24);
    EXPECT_EQ(boxed->texture()->contentSize(), CGSizeMake(200, 60));
    EXPECT_EQ(boxed->textureRect().size, CGSizeMake(200, 60));

    auto unknown = CCLabelTTF::labelWithString("Hi", "No Such Font", 24);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->texture(), nullptr);
    EXPECT_EQ(unknown->textureRect(), CGRectZero);
    EXPECT_DEATH(CCLabelTTF::node(), "CCLabelTTF: Init not supported. Use initWithString");
}

TEST_F(LabelTest, AtlasLabelMapsCharactersToCellsRowByRow) {
    AutoreleasePool event;
    // Cells of 16 x 24 from '0' on a map 256 pixels wide: 16 cells a row.
    auto label = CCLabelAtlas::labelWithString("5", kFixtures + "digits.png", 16, 24, '0');
    ASSERT_TRUE(label);
    EXPECT_EQ(label->itemsPerRow(), 16u);
    const ccV3F_C4B_T2F_Quad& five = label->textureAtlas()->quads()[0];
    EXPECT_FLOAT_EQ(five.tl.texCoords.u, 5 * 16 / 256.0f);
    EXPECT_FLOAT_EQ(five.tr.texCoords.u, 6 * 16 / 256.0f);
    EXPECT_FLOAT_EQ(five.tl.texCoords.v, 0);
    EXPECT_FLOAT_EQ(five.bl.texCoords.v, 24 / 64.0f); // the 48-pixel map is 64 pixels high in GL
    EXPECT_EQ(five.tl.vertices, vertex3(0, 24, 0));
    EXPECT_EQ(five.br.vertices, vertex3(16, 0, 0));

    label->setString("123");
    EXPECT_EQ(label->contentSizeInPixels(), CGSizeMake(48, 24));
    EXPECT_EQ(label->quadsToDraw(), 3u);
    EXPECT_EQ(label->textureAtlas()->quads()[2].tl.vertices, vertex3(32, 24, 0));

    // Past the first row: the 17th cell ('0' + 16 = '@') is column 0 of row 1; the capacity grows.
    label->setString("0123456789@@@@@@@@");
    EXPECT_GE(label->textureAtlas()->capacity(), 18u);
    const ccV3F_C4B_T2F_Quad& at = label->textureAtlas()->quads()[17];
    EXPECT_FLOAT_EQ(at.tl.texCoords.u, 0);
    EXPECT_FLOAT_EQ(at.tl.texCoords.v, 24 / 64.0f);
}

TEST(FrameRateLabelTest, ShowsTheMeasuredRateWhenSwitchedOn) {
    // The character map comes from the bundle: here a folder holding a plain white one.
    Paths::setBundle(kFixtures);
    {
        LayerTestStage stage;
        if (!stage.ready()) GTEST_SKIP() << "no headless GL context: " << stage.error();
        CCDirector* director = stage.director();
        auto* label = dynamic_cast<CCLabelAtlas*>(director->fpsLabel());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->string(), "00.0");
        EXPECT_EQ(label->mapStartChar(), '.');

        double clock = 0;
        director->setWallClock([&clock](CCTimeVal& now) {
            clock += 1.0 / 60;
            long long micros = static_cast<long long>(clock * 1e6 + 0.5);
            now.tv_sec = static_cast<int32_t>(micros / 1000000);
            now.tv_usec = static_cast<int32_t>(micros % 1000000);
            return true;
        });
        auto frames = [&](int count) {
            for (int i = 0; i < count; ++i) {
                AutoreleasePool event;
                director->drawScene();
            }
        };
        frames(10);
        EXPECT_EQ(director->frames(), 0u); // off: nothing counted, nothing drawn
        EXPECT_NE(stage.pixel(4, 4), ccc4(255, 255, 255, 255));

        director->setDisplayFPS(true);
        frames(20);
        EXPECT_EQ(label->string(), "60.0");
        EXPECT_EQ(label->contentSizeInPixels(), CGSizeMake(64, 24));
        EXPECT_EQ(stage.pixel(4, 4), ccc4(255, 255, 255, 255)); // the label's cells at the corner
    }
}
