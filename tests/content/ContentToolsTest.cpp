// The content tools: the sheet packer's layout and frame lists, and the bitmap-font maker's files.
#include "BundleFiles.h"
#include "FontMaker.h"
#include "SheetPacker.h"
#include "SkylinePacker.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A w x h image, transparent except for an opaque block.
void writeFrame(const fs::path& file, int w, int h, int bx, int by, int bw, int bh) {
    PngImage image(w, h);
    // With a block width or height of 0 the pixel loops do nothing and the frame stays fully
    // transparent, which the empty.png case relies on.
    for (int y = by; y < by + bh; ++y) {
        for (int x = bx; x < bx + bw; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = 200;
            p[3] = 255;
        }
    }
    std::string error;
    // A failed ASSERT returns from this helper only, and it compiles here because the helper
    // returns void.
    ASSERT_TRUE(image.write(file.string(), error)) << error;
}

// Frames that merely share an edge do not overlap: with a at x 0, 40 wide, and b at x 40, the test
// 40 < 40 is false. Positions carry no page, so both frames must come from the same one.
bool overlap(const SheetPacker::Frame& a, const SheetPacker::Frame& b) {
    return a.x < b.x + b.image.width() && b.x < a.x + a.image.width() && a.y < b.y + b.image.height() &&
           b.y < a.y + a.image.height();
}
} // namespace

TEST(SkylinePackerTest, PlacesRectanglesInsideTheBinWithoutOverlapAndRefusesWhatDoesNotFit) {
    SkylinePacker packer(64, 64);
    struct Placed {
        int x, y, w, h;
    };
    std::vector<Placed> placed;
    // The areas add up to 3056 of the bin's 4096 pixels, so about a quarter may be lost to gaps
    // before an insert has to fail.
    const int sizes[][2] = {{30, 20}, {30, 20}, {20, 40}, {10, 10}, {34, 10}, {16, 16}, {12, 30}};
    for (const auto& size : sizes) {
        int x = 0, y = 0;
        ASSERT_TRUE(packer.insert(size[0], size[1], x, y));
        EXPECT_GE(x, 0);
        EXPECT_GE(y, 0);
        EXPECT_LE(x + size[0], 64);
        EXPECT_LE(y + size[1], 64);
        for (const Placed& other : placed) {
            // One rectangle must lie wholly left of, right of, above or below the other; touching
            // edges are allowed.
            const bool disjoint = x + size[0] <= other.x || other.x + other.w <= x ||
                                  y + size[1] <= other.y || other.y + other.h <= y;
            EXPECT_TRUE(disjoint) << x << "," << y;
        }
        placed.push_back({x, y, size[0], size[1]});
    }
    int x = 0, y = 0;
    EXPECT_FALSE(packer.insert(65, 1, x, y));
    // A fresh packer is used so that the refusal can come only from the height of 65, not from
    // space already taken.
    EXPECT_FALSE(SkylinePacker(64, 64).insert(10, 65, x, y));
}

TEST(SheetPackerTest, TrimsFramesAndWritesOffsetsFromTheUntrimmedCentreWithYUp) {
    TemporaryFolder input, output;
    // 20 x 20 with a 6 x 4 block at (2, 3) from the top-left: its centre (5, 5) lies 5 left of and
    // 5 above the image's centre (10, 10).
    writeFrame(input.root() / "corner.png", 20, 20, 2, 3, 6, 4);
    writeFrame(input.root() / "full.png", 8, 8, 0, 0, 8, 8);
    writeFrame(input.root() / "empty.png", 10, 10, 0, 0, 0, 0);
    // "hud" and "-ipad" join into the output name checked below. The 2048 limit is far above what
    // three small frames need, hence the single page.
    SheetPacker packer({input.root().string(), output.root().string(), "hud", "-ipad", 2048, 2});
    std::string error;
    ASSERT_TRUE(packer.run(error)) << error;
    ASSERT_EQ(packer.pages().size(), 1u);

    const std::string list = packer.frameListText(0);
    EXPECT_NE(list.find("<key>corner.png</key>"), std::string::npos);
    // The block's centre is x = 2 + 6/2 = 5 and y = 3 + 4/2 = 5. The offset is 5 - 10 = -5 across,
    // and 10 - 5 = 5 in height because it counts upwards; the colour rect on the next line still
    // counts from the top-left.
    EXPECT_NE(list.find("<string>{-5,5}</string>"), std::string::npos) << list;
    EXPECT_NE(list.find("<string>{{2,3},{6,4}}</string>"), std::string::npos) << "source colour rect";
    EXPECT_NE(list.find("<string>{20,20}</string>"), std::string::npos) << "source size";
    EXPECT_NE(list.find("<key>empty.png</key>"), std::string::npos) << "a transparent frame keeps a place";
    EXPECT_NE(list.find("<string>hud-ipad.png</string>"), std::string::npos);
    EXPECT_TRUE(fs::exists(output.root() / "hud-ipad.png"));
    EXPECT_TRUE(fs::exists(output.root() / "hud-ipad.plist"));

    int w = 0, h = 0;
    ASSERT_TRUE(BundleFiles::pngSize((output.root() / "hud-ipad.png").string(), w, h));
    EXPECT_EQ(w, packer.pages()[0].width);
    // Zero for a power of two: 64 & 63 is 0, while 48 & 47 leaves 32.
    EXPECT_EQ(w & (w - 1), 0);
    EXPECT_EQ(h & (h - 1), 0);
}

TEST(SheetPackerTest, OverflowGoesToFurtherPagesAndAnOversizedFrameIsRefused) {
    TemporaryFolder input, output;
    for (int i = 0; i < 5; ++i)
        writeFrame(input.root() / ("tile" + std::to_string(i) + ".png"), 40, 40, 0, 0, 40, 40);
    SheetPacker packer({input.root().string(), output.root().string(), "tiles", "", 64, 2});
    std::string error;
    ASSERT_TRUE(packer.run(error)) << error;
    // A tile leaves 22 pixels beside and below it, too few for another 40, so five tiles need five
    // pages.
    ASSERT_EQ(packer.pages().size(), 5u) << "one 42 x 42 tile per 64 x 64 page";
    for (size_t page = 0; page < packer.pages().size(); ++page) {
        // A page lists indices into packer.frames(), and each page has its own coordinates, so
        // only frames of one page are compared.
        const auto& frames = packer.pages()[page].frames;
        for (size_t a = 0; a < frames.size(); ++a) {
            for (size_t b = a + 1; b < frames.size(); ++b) {
                EXPECT_FALSE(overlap(packer.frames()[frames[a]], packer.frames()[frames[b]]));
            }
        }
    }
    // The first page has no number and the second gets 2, which makes the fifth "tiles5".
    EXPECT_EQ(packer.pageBaseName(0), "tiles");
    EXPECT_EQ(packer.pageBaseName(1), "tiles2");
    EXPECT_TRUE(fs::exists(output.root() / "tiles5.plist"));

    TemporaryFolder big, bigOut;
    // The block fills the whole image, so trimming cannot bring the width of 100 under the page
    // limit of 64.
    writeFrame(big.root() / "huge.png", 100, 10, 0, 0, 100, 10);
    SheetPacker refused({big.root().string(), bigOut.root().string(), "huge", "", 64, 2});
    EXPECT_FALSE(refused.run(error));
    EXPECT_NE(error.find("huge.png"), std::string::npos) << error;
}

TEST(FontMakerTest, WritesTheStandardKeyOrderWithKerningFromEitherTable) {
    // Both fonts go through the same checks, so the kerning must reach the output whichever table
    // holds it; the table text only labels a failure.
    struct Case {
        std::string font;
        const char* table;
    } cases[] = {
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "the old kern table"},
        {BundleFiles::bundlePath() + "/BlairITC-Bold.otf", "GPOS pair adjustments"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TemporaryFolder output;
        FontMaker::Options options;
        options.fontPath = c.font;
        options.outputFolder = output.root().string();
        options.name = "label";
        options.pixelSize = 30;
        options.outline = 2;
        options.characters = FontMaker::decodeUtf8("AVTo 0123");
        FontMaker maker(options);
        std::string error;
        ASSERT_TRUE(maker.run(error)) << error;

        std::istringstream text(maker.fntText());
        std::string info, common, page, count;
        std::getline(text, info);
        std::getline(text, common);
        std::getline(text, page);
        std::getline(text, count);
        // rfind with position 0 can match only at the start, so this tests a prefix. The four
        // header lines must be read in this order, before the first character line.
        EXPECT_EQ(info.rfind("info face=", 0), 0u);
        EXPECT_EQ(common.rfind("common lineHeight=" + std::to_string(maker.lineHeight()) + " base=", 0), 0u);
        EXPECT_NE(common.find(" scaleW=" + std::to_string(maker.pageWidth()) + " scaleH="),
                  std::string::npos);
        EXPECT_NE(common.find(" pages=1"), std::string::npos);
        EXPECT_EQ(page, "page id=0 file=\"label.png\"");
        // A, V, T, o, the space and four digits make nine.
        EXPECT_EQ(count, "chars count=9");
        std::string line;
        std::getline(text, line);
        // The space comes fifth in the requested text but has the lowest code, 32, so this line
        // shows that the maker sorts.
        EXPECT_EQ(line.rfind("char id=32 x=", 0), 0u) << "characters in code order, space first: " << line;

        bool avKerned = false;
        for (const auto& k : maker.kernings()) {
            // Finding the pair is not enough: an amount of zero or more leaves the flag false.
            if (k.first == U'A' && k.second == U'V') avKerned = k.amount < 0;
        }
        EXPECT_TRUE(avKerned) << "A then V moves closer";
        // 65 and 86 are the codes of A and V. The text stops at the minus sign because the size of
        // the amount depends on the font.
        EXPECT_NE(maker.fntText().find("kerning first=65 second=86 amount=-"), std::string::npos);
        EXPECT_TRUE(fs::exists(output.root() / "label.png"));
        EXPECT_TRUE(fs::exists(output.root() / "label.fnt"));
    }
}

TEST(FontMakerTest, RefusesCodesAboveTheLabelsTableAndUnreadableFonts) {
    TemporaryFolder output;
    FontMaker::Options options;
    options.fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    options.outputFolder = output.root().string();
    options.name = "wide";
    options.characters = U"A\u0800";
    std::string error;
    EXPECT_FALSE(FontMaker(options).run(error));
    // The message is checked as well, since a font that failed to open would also make run()
    // return false.
    EXPECT_NE(error.find("above the reader's limit"), std::string::npos) << error;

    // Back to a plain character, so that the missing font file is the only reason left for a
    // refusal.
    options.characters = U"A";
    options.fontPath = (output.root() / "missing.ttf").string();
    EXPECT_FALSE(FontMaker(options).run(error));
}
