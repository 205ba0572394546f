#include "cvutils/board/BoardButtonArt.h"
#include "cvutils/board/NewsFrameArt.h"

#include <gtest/gtest.h>

using namespace pello;

namespace {
uint8_t red(uint32_t p) {
    return uint8_t(p >> 24);
}
uint8_t green(uint32_t p) {
    return uint8_t(p >> 16);
}
uint8_t blue(uint32_t p) {
    return uint8_t(p >> 8);
}
uint8_t alpha(uint32_t p) {
    return uint8_t(p);
}
bool isWhite(uint32_t p) {
    return red(p) > 230 && green(p) > 230 && blue(p) > 230 && alpha(p) > 230;
}
bool isBlack(uint32_t p) {
    return red(p) < 20 && green(p) < 20 && blue(p) < 20 && alpha(p) > 230;
}
// White pixels in a row from `x` rightwards.
int whiteRun(const RgbaImage& image, int x, int y) {
    int n = 0;
    while (isWhite(image.at(x + n, y)))
        ++n;
    return n;
}

class BoardArtworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BoardButtonArt::setFontPath("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    }
    void TearDown() override { BoardButtonArt::setFontPath(""); }
};
} // namespace

TEST_F(BoardArtworkTest, EveryPieceAnswersItsDesignCanvasWhateverSizeIsOffered) {
    const struct {
        BoardButtonKind kind;
        CGSize canvas;
    } buttons[] = {{BoardButtonKind::Close, {100, 100}},
                   {BoardButtonKind::Back, {114, 82}},
                   {BoardButtonKind::Next, {114, 82}},
                   {BoardButtonKind::GetIt, {268, 80}}};
    for (const auto& b : buttons)
        for (CGSize offered : {CGSizeZero, CGSizeMake(10, 10), CGSizeMake(5000, 3000)})
            EXPECT_EQ(BoardButtonArt::sizeThatFits(b.kind, offered), b.canvas);
    const struct {
        NewsFrameLayout layout;
        CGSize canvas;
    } frames[] = {{NewsFrameLayout::PhoneLandscape, {960, 640}},
                  {NewsFrameLayout::PhonePortrait, {640, 960}},
                  {NewsFrameLayout::TabletLandscape, {1024, 768}},
                  {NewsFrameLayout::TabletPortrait, {768, 1024}}};
    for (const auto& f : frames)
        for (CGSize offered : {CGSizeZero, CGSizeMake(480, 320)})
            EXPECT_EQ(NewsFrameArt::sizeThatFits(f.layout, offered), f.canvas);
}

TEST_F(BoardArtworkTest, GreenButtonsTurnYellowWhenPressedAndKeepTransparentCorners) {
    for (BoardButtonKind kind : {BoardButtonKind::Back, BoardButtonKind::Next, BoardButtonKind::GetIt}) {
        SCOPED_TRACE(int(kind));
        const CGSize canvas = BoardButtonArt::sizeThatFits(kind);
        const RgbaImage normal = BoardButtonArt::draw(kind, canvas.width, canvas.height, false);
        const RgbaImage pressed = BoardButtonArt::draw(kind, canvas.width, canvas.height, true);
        ASSERT_EQ(normal.width, int(canvas.width));
        ASSERT_EQ(normal.height, int(canvas.height));
        // The inner panel near its top left, clear of the sign.
        const uint32_t n = normal.at(20, 15), p = pressed.at(20, 15);
        EXPECT_GT(green(n), 200);
        EXPECT_LT(red(n), 100);
        EXPECT_LT(blue(n), 60);
        EXPECT_GT(red(p), 220);
        EXPECT_GT(green(p), 200);
        EXPECT_LT(blue(p), 40);
        EXPECT_EQ(alpha(normal.at(0, 0)), 0);
        EXPECT_EQ(alpha(pressed.at(0, 0)), 0);
    }
}

TEST_F(BoardArtworkTest, GetItCarriesWhiteLetteringOverABlackShadow) {
    const RgbaImage image = BoardButtonArt::draw(BoardButtonKind::GetIt, 268, 80, false);
    int white = 0, black = 0;
    for (int y = 13; y < 60; ++y)
        for (int x = 30; x < 240; ++x) {
            white += isWhite(image.at(x, y));
            black += isBlack(image.at(x, y));
        }
    // Lettering of size 30 in a 231-wide box: hundreds of pixels of each.
    EXPECT_GT(white, 500);
    EXPECT_GT(black, 200);
}

TEST_F(BoardArtworkTest, CloseFaceIsRedAndOrangeYellowWhenPressed) {
    const RgbaImage normal = BoardButtonArt::draw(BoardButtonKind::Close, 100, 100, false);
    const RgbaImage pressed = BoardButtonArt::draw(BoardButtonKind::Close, 100, 100, true);
    // On the face beside the cross.
    const uint32_t n = normal.at(50, 64), p = pressed.at(50, 64);
    EXPECT_GT(red(n), 110);
    EXPECT_LT(green(n), 40);
    EXPECT_LT(blue(n), 40);
    EXPECT_GT(red(p), 245);
    EXPECT_NEAR(green(p), 201, 4);
    EXPECT_LT(blue(p), 10);
    // The cross stays white on both.
    EXPECT_TRUE(isWhite(normal.at(50, 48)));
    EXPECT_TRUE(isWhite(pressed.at(50, 48)));
    EXPECT_EQ(alpha(normal.at(2, 2)), 0);
}

TEST_F(BoardArtworkTest, BorderIsFourPointsAtCanvasSizeAndNeverUnderOnePoint) {
    // Back at its canvas: the body's left edge (6.5) snaps to 7; the band lies outside it.
    const RgbaImage full = BoardButtonArt::draw(BoardButtonKind::Back, 114, 82, false);
    EXPECT_FALSE(isWhite(full.at(2, 30)));
    EXPECT_EQ(whiteRun(full, 3, 30), 4);
    // At less than a quarter of its canvas the band is still one whole point.
    const RgbaImage small = BoardButtonArt::draw(BoardButtonKind::Back, 25, 18, false);
    EXPECT_EQ(whiteRun(small, 0, 8), 1);
}

TEST_F(BoardArtworkTest, FrameInnerLinesSitOnWholePointsAtTheBoardSizes) {
    const struct {
        NewsFrameLayout layout;
        float width, height;
        int row;
        int lineStart, lineWidth; // the white line's first pixel and its width
    } cases[] = {
        // Outside line, d = 2 at b = 0.5: the shape's left edge at 25 points, the band before it.
        {NewsFrameLayout::PhoneLandscape, 480, 320, 160, 23, 2},
        // Outside line, d = 4 at b = 1: edge at 83.
        {NewsFrameLayout::TabletLandscape, 1024, 768, 380, 79, 4},
        // Centred line, d = 3 at b = 0.5: centred on 27.5 points.
        {NewsFrameLayout::PhonePortrait, 320, 480, 240, 26, 3},
        // Centred line, d = 5 at b = 1: centred on 119.5.
        {NewsFrameLayout::TabletPortrait, 768, 1024, 500, 117, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.layout));
        const RgbaImage image = NewsFrameArt::draw(c.layout, c.width, c.height);
        EXPECT_TRUE(isBlack(image.at(c.lineStart - 1, c.row)));
        EXPECT_EQ(whiteRun(image, c.lineStart, c.row), c.lineWidth);
        EXPECT_TRUE(isBlack(image.at(c.lineStart + c.lineWidth, c.row)));
        EXPECT_EQ(alpha(image.at(0, int(c.height) - 1)), 0);
    }
}

TEST_F(BoardArtworkTest, FrameShadowIsFlatBlackAtItsLayerAlphaAndLetteringHasItsThreeColours) {
    const RgbaImage image = NewsFrameArt::draw(NewsFrameLayout::PhoneLandscape, 960, 640);
    // Below the border (bottom 587) inside the shadow (to 604).
    const uint32_t shadow = image.at(480, 596);
    EXPECT_EQ(red(shadow), 0);
    EXPECT_NEAR(alpha(shadow), 95, 2); // 0.371
    int orange = 0, brown = 0, halo = 0;
    for (int y = 10; y < 68; ++y)
        for (int x = 35; x < 180; ++x) {
            const uint32_t p = image.at(x, y);
            orange += red(p) == 255 && std::abs(green(p) - 114) < 3 && blue(p) == 0;
            brown += std::abs(red(p) - 144) < 3 && std::abs(green(p) - 32) < 3 && blue(p) == 0;
            halo += std::abs(red(p) - 246) < 3 && green(p) == 255 && blue(p) == 255;
        }
    EXPECT_GT(orange, 1000);
    EXPECT_GT(brown, 100);
    EXPECT_GT(halo, 100);
}

TEST_F(BoardArtworkTest, AStretchedOrTinyPieceFillsItsSizeAndAnEmptyOneDrawsNothing) {
    const RgbaImage wide = BoardButtonArt::draw(BoardButtonKind::Next, 228, 82, false);
    EXPECT_EQ(wide.width, 228);
    // The body reaches near the right edge when stretched.
    EXPECT_GT(alpha(wide.at(210, 30)), 200);
    const RgbaImage tiny = NewsFrameArt::draw(NewsFrameLayout::PhoneLandscape, 100, 60);
    EXPECT_EQ(tiny.width, 100);
    EXPECT_EQ(tiny.height, 60);
    const RgbaImage empty = BoardButtonArt::draw(BoardButtonKind::Close, 0, 0, false);
    EXPECT_EQ(empty.width, 0);
    EXPECT_TRUE(empty.pixels.empty());
}
