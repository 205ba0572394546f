// The render texture and the progress timer on a 320 x 480 headless window.
#include "orrery/DirectorTestFixture.h"

#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "orrery/extras/nodes/CCProgressTimer.h"
#include "orrery/extras/nodes/CCRenderTexture.h"
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/support/CCException.h"
#include "platform/media/ImageDecoder.h"
#include "support/TemporaryFolder.h"

#include <cmath>
#include <cstdlib>

namespace {
// Draws flat colour layers into render textures and checks the bytes read back, encoded or saved,
// then checks the vertices a progress timer builds over a render texture's image. Two helpers make
// the pictures between a successful beginWithClear and end, and the tests read them once the
// target is closed. Saved files go under a temporary home set before each test. The timer tests
// build a fresh 64 x 64 timer through their own fixture and compare vertex positions worked out by
// hand.
class RenderTextureTest : public DirectorTest {
  protected:
    void SetUp() override {
        DirectorTest::SetUp();
        // saveBuffer resolves its names against the documents and caches folders, so the home has
        // to be in place before a test saves.
        Paths::setHome(home.path());
    }
    // GoogleTest makes a new fixture object for each test, so one test's saved files are not there
    // to satisfy the checks of another.
    TemporaryFolder home{"render-texture"};
};

// A 2 x 2 picture: red on the top row, blue below.
Ref<CCRenderTexture> twoByTwo() {
    Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(2, 2);
    Ref<CCLayerColor> bottom = CCLayerColor::layerWithColor({0, 0, 255, 255}, 2, 1);
    Ref<CCLayerColor> top = CCLayerColor::layerWithColor({255, 0, 0, 255}, 2, 1);
    // GL's y axis points up, so y = 1 is the upper of the two rows; the blue layer stays at the
    // origin and fills the lower one.
    top->setPosition({0, 1});
    // end is called only after a begin that succeeded, because a refused begin leaves nothing to
    // close.
    if (target && target->beginWithClear(0, 0, 0, 0)) {
        bottom->visit();
        top->visit();
        target->end();
    }
    return target;
}

// Translucent straight colours, each drawn as an 8 x 8 column of a render texture (so that JPEG's
// chroma blocks in the middle of a column see one colour). They arrive premultiplied, as the
// engine's blending leaves them; at alpha 128 and above that loses less than one step.
const ccColor4B kTranslucent[] = {
    {200, 100, 40, 128}, {255, 255, 255, 160}, {10, 250, 90, 200}, {123, 7, 66, 255}};
// Taken from the table, so a further colour widens the texture and lengthens the loops with it.
// Four columns of 8 make a picture 32 pixels wide.
constexpr int kColumns = int(std::size(kTranslucent));
constexpr int kSide = 8;

// Rounds to the nearest step: 200 at alpha 128 is 100.39 and gives 100. The result never exceeds
// alpha, and at alpha 255 the channel is unchanged.
uint8_t premultiplied(uint8_t channel, uint8_t alpha) {
    return uint8_t(std::lround(channel * alpha / 255.0));
}

// Draws column i over x from i * 8 to i * 8 + 7 at full height, so each row of the picture is the
// same and a check does not depend on the row order. If begin refuses, the target comes back
// undrawn.
Ref<CCRenderTexture> translucentColumns() {
    Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(kColumns * kSide, kSide);
    if (!target || !target->beginWithClear(0, 0, 0, 0)) return target;
    for (int i = 0; i < kColumns; ++i) {
        const ccColor4B& c = kTranslucent[i];
        // The layer is given colours that are already multiplied, while alpha goes in as it
        // stands.
        Ref<CCLayerColor> column = CCLayerColor::layerWithColor(
            {premultiplied(c.r, c.a), premultiplied(c.g, c.a), premultiplied(c.b, c.a), c.a}, kSide, kSide);
        // Written as given: what a premultiplied picture leaves over a cleared target.
        column->setBlendFunc({GL_ONE, GL_ZERO});
        column->setPosition({float(i * kSide), 0});
        column->visit();
    }
    target->end();
    return target;
}
} // namespace

// Each side is rounded up on its own: 480 and 320 both become 512. The content then ends at 480 /
// 512 = 0.9375 across and 320 / 512 = 0.625 down the texture.
TEST_F(RenderTextureTest, SizesRoundUpToPowersOfTwoAndRefuseTheImpossible) {
    Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(480, 320);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->texture()->pixelsWide(), 512u);
    EXPECT_EQ(target->texture()->pixelsHigh(), 512u);
    EXPECT_FLOAT_EQ(target->texture()->maxS(), 0.9375f);
    EXPECT_FLOAT_EQ(target->texture()->maxT(), 0.625f);
    // GL renders with the bottom row first, whereas an image's texture has its top row first, so
    // the sprite is mirrored vertically to show the picture upright.
    EXPECT_EQ(target->sprite()->scaleY(), -1);
    std::optional<Image> image = target->getUIImageFromBuffer();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 480u) << "the read-back covers the content, not the texture";
    EXPECT_EQ(image->height, 320u);
    EXPECT_EQ(image->pixels.size(), 480u * 320u * 4u);
    // A side that is already a power of two is kept, not doubled.
    EXPECT_EQ(CCRenderTexture::renderTextureWithWidth(64, 64)->texture()->pixelsWide(), 64u);
    // A zero side, a negative side and a width of 1048576 each give a null result instead of a
    // texture.
    for (auto [w, h] : {std::pair{0, 4}, {4, -1}, {1 << 20, 4}})
        EXPECT_FALSE(CCRenderTexture::renderTextureWithWidth(w, h)) << w << "x" << h;
}

TEST_F(RenderTextureTest, ReadsBackTopRowFirstInEveryFormat) {
    Ref<CCRenderTexture> target = twoByTwo();
    ASSERT_TRUE(target);
    auto raw = target->getUIImageAsDataFromBuffer(kCCImageFormatRawData);
    ASSERT_TRUE(raw);
    // Two rows of two pixels at four bytes each. Bytes 0 to 7 are the top row and 8 to 15 the
    // bottom one, so byte 0 is the top row's red and byte 10 the bottom row's blue.
    ASSERT_EQ(raw->size(), 16u);
    EXPECT_EQ((*raw)[0], 255);
    EXPECT_EQ((*raw)[2], 0);
    EXPECT_EQ((*raw)[8], 0);
    EXPECT_EQ((*raw)[10], 255);

    auto png = target->getUIImageAsDataFromBuffer(kCCImageFormatPNG);
    ASSERT_TRUE(png);
    auto image = ImageDecoder::decode(png->data(), png->size());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2u);
    auto jpeg = target->getUIImageAsDataFromBuffer(7);
    ASSERT_TRUE(jpeg);
    EXPECT_TRUE(ImageDecoder::isJpeg(jpeg->data(), jpeg->size())) << "an unknown format gives JPEG";
}

TEST_F(RenderTextureTest, TheImageIsTheRightWayUpAndPremultiplied) {
    Ref<CCRenderTexture> target = twoByTwo();
    ASSERT_TRUE(target);
    std::optional<Image> image = target->getUIImageFromBuffer();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 2u);
    EXPECT_EQ(image->height, 2u);
    EXPECT_EQ(image->alpha, ImageAlpha::PremultipliedLast);
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    EXPECT_EQ(image->pixels, expected) << "red on top";

    // The opaque picture above cannot tell premultiplied from straight colour, since alpha 255
    // leaves the channels alone. The translucent columns can.
    Ref<CCRenderTexture> columns = translucentColumns();
    ASSERT_TRUE(columns);
    image = columns->getUIImageFromBuffer();
    ASSERT_TRUE(image);
    for (int i = 0; i < kColumns; ++i) {
        const ccColor4B& c = kTranslucent[i];
        // The first pixel of column i in the first row: column 2 starts at pixel 16, which is byte
        // 64.
        const uint8_t* p = &image->pixels[size_t(i * kSide) * 4];
        EXPECT_EQ(p[0], premultiplied(c.r, c.a)) << "column " << i;
        EXPECT_EQ(p[3], c.a) << "column " << i;
    }
}

// Files are read as straight colour: saved as read, a translucent pixel would come back darker.
TEST_F(RenderTextureTest, PngAndJpegCarryStraightColourAndRawDataStaysAsRead) {
    Ref<CCRenderTexture> target = translucentColumns();
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->saveBuffer("translucent.png", kCCImageFormatPNG));
    // Decoding the file from disk checks the saved bytes, including the alpha kind the decoder
    // reports, and not just the buffer in memory.
    std::optional<Image> png = ImageDecoder::decodeFile(Paths::join(Paths::documents(), "translucent.png"));
    ASSERT_TRUE(png);
    ASSERT_EQ(png->width, uint32_t(kColumns * kSide));
    EXPECT_EQ(png->alpha, ImageAlpha::Last);
    auto raw = target->getUIImageAsDataFromBuffer(kCCImageFormatRawData);
    ASSERT_TRUE(raw);
    auto jpegData = target->getUIImageAsDataFromBuffer(kCCImageFormatJPG);
    ASSERT_TRUE(jpegData);
    std::optional<Image> jpeg = ImageDecoder::decode(jpegData->data(), jpegData->size());
    ASSERT_TRUE(jpeg);
    for (int i = 0; i < kColumns; ++i) {
        const uint8_t straight[] = {kTranslucent[i].r, kTranslucent[i].g, kTranslucent[i].b,
                                    kTranslucent[i].a};
        for (int y = 0; y < kSide; ++y) {
            for (int x = i * kSide; x < (i + 1) * kSide; ++x) {
                // Four bytes a pixel, 32 pixels a row: x = 9, y = 2 is pixel 73, which starts at
                // byte 292.
                const size_t at = (size_t(y) * kColumns * kSide + size_t(x)) * 4;
                for (int k = 0; k < 4; ++k) {
                    // Dividing by alpha cannot bring back what rounding lost. Red 200 at alpha 128
                    // was stored as 100 and returns as about 199, hence the tolerance of one step.
                    EXPECT_LE(std::abs(png->pixels[at + k] - straight[k]), 1)
                        << "PNG column " << i << " at " << x << "," << y << " channel " << k;
                    // Alpha itself is never multiplied, so the fourth channel is compared as
                    // given. Raw data goes through no conversion and must match exactly.
                    const uint8_t asRead = k < 3 ? premultiplied(straight[k], straight[3]) : straight[3];
                    EXPECT_EQ((*raw)[at + k], asRead) << "raw column " << i << " channel " << k;
                }
            }
        }
        // JPEG keeps no alpha and is lossy even at full quality; in the middle of a column its
        // colour is still the straight one, far from the premultiplied.
        const size_t middle = (size_t(kSide / 2) * kColumns * kSide + size_t(i * kSide + kSide / 2)) * 4;
        // Stops before alpha. A tolerance of 3 still separates the two forms: red in the first
        // column is 200 when straight and 100 when premultiplied.
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(std::abs(jpeg->pixels[middle + k] - straight[k]), 3)
                << "JPEG column " << i << " channel " << k;
    }
}

TEST_F(RenderTextureTest, SavesIntoTheDocumentsFolderOnly) {
    Ref<CCRenderTexture> target = twoByTwo();
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->saveBuffer("shot.png", kCCImageFormatPNG));
    std::string saved = Paths::join(Paths::documents(), "shot.png");
    auto bytes = FileUtils::readFile(saved);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(ImageDecoder::isPng(bytes->data(), bytes->size()));
    // The last argument sends the file to the caches folder instead. The name also carries a
    // subfolder that the test has not created, and the 2 x 2 picture makes 16 raw bytes.
    EXPECT_TRUE(target->saveBuffer("shots/raw.rgba", kCCImageFormatRawData, true));
    EXPECT_EQ(FileUtils::readFile(Paths::join(Paths::caches(), "shots/raw.rgba"))->size(), 16u);
    EXPECT_FALSE(target->saveBuffer("../escape.png", kCCImageFormatPNG));
    // The climb is hidden behind an ordinary folder name: "a" and the first ".." cancel out, and
    // the second ".." leaves the documents folder.
    EXPECT_FALSE(target->saveBuffer("a/../../escape.png", kCCImageFormatPNG));
    // Both refused names resolve to this place beside the documents folder, so one check covers
    // them.
    EXPECT_FALSE(
        Paths::fileExists(Paths::join(Paths::deletingLastPathComponent(Paths::documents()), "escape.png")));
}

TEST_F(RenderTextureTest, NestedBeginIsRefusedAndClearKeepsTheScreensClearColour) {
    Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(8, 8);
    // Uneven values, so that a clear colour left behind by the render texture's own black clear
    // would show.
    glClearColor(0.25f, 0.5f, 0.75f, 1);
    ASSERT_TRUE(target->begin());
    EXPECT_FALSE(target->begin());
    // Reading back is refused while the target is still open for drawing; it has to follow end.
    EXPECT_FALSE(target->getUIImageAsDataFromBuffer(kCCImageFormatRawData));
    target->end();
    // Works outside begin and end, so it has to bind the target itself and afterwards put back
    // both the framebuffer and the clear colour.
    target->clear(0, 0, 0, 1);
    GLfloat colour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.25f);
    EXPECT_FLOAT_EQ(colour[2], 0.75f);
    GLint bound = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
    EXPECT_NE(GLuint(bound), 0u) << "the surface's own framebuffer is bound again";
}

// Without the home folder: each death test runs again in a child that never removes what it made.
using RenderTextureDeathTest = DirectorTest;

TEST_F(RenderTextureDeathTest, OnlyRgba8888ReadsBack) {
    // The threadsafe style starts the test program afresh for the child instead of only forking
    // it, which matters in a process where a GL driver may have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Luminance-alpha passes the format check but is not colour-renderable.
    EXPECT_THROW(CCRenderTexture::renderTextureWithWidth(4, 4, CCTextureFormat::AI88), CCException);
    // These formats can be rendered to, so creation succeeds and the stop comes only when pixels
    // are asked for.
    for (CCTextureFormat format :
         {CCTextureFormat::RGB565, CCTextureFormat::RGBA4444, CCTextureFormat::RGB5A1}) {
        Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(4, 4, format);
        ASSERT_TRUE(target) << int(format) << " makes a render texture";
        EXPECT_DEATH(target->getUIImageFromBuffer(), "only RGBA8888 can be saved as image") << int(format);
    }
    Ref<CCRenderTexture> target = CCRenderTexture::renderTextureWithWidth(4, 4, CCTextureFormat::RGB565);
    // Encoding takes its pixels through the same format check, so it stops with the same message.
    EXPECT_DEATH(target->getUIImageAsDataFromBuffer(kCCImageFormatPNG),
                 "only RGBA8888 can be saved as image");
}

// --- Progress timer

namespace {
class ProgressTimerTest : public DirectorTest {
  protected:
    Ref<CCProgressTimer> timer(int type) {
        // A square 64 x 64 image: maxS = maxT = 1.
        target = CCRenderTexture::renderTextureWithWidth(64, 64);
        Ref<CCProgressTimer> made = CCProgressTimer::progressWithTexture(target->texture());
        made->setType(type);
        return made;
    }
    // Kept as a member because the timer shows this render texture's texture after timer() has
    // returned. Another call of timer() replaces it.
    Ref<CCRenderTexture> target;
};

// Compares positions only. The tolerance allows for the float arithmetic that finds where the
// sweep meets the edge.
void expectVertex(const ccV2F_C4B_T2F& v, float x, float y, const char* what) {
    EXPECT_NEAR(v.vertices.x, x, 1e-3) << what;
    EXPECT_NEAR(v.vertices.y, y, 1e-3) << what;
}
} // namespace

// A sweep has the centre, the top middle and the point where it meets the edge, plus one vertex
// for each corner passed. Corners lie at 12.5, 37.5, 62.5 and 87.5 percent, so 12 percent gives 3
// vertices, 60 gives 5, 70 gives 6 and 99 gives 7.
TEST_F(ProgressTimerTest, RadialVertexCountsFollowTheSweep) {
    struct Case {
        int type;
        float percentage;
        int count;
    };
    const Case cases[] = {{1, 25, 4},  {1, 50, 5}, {1, 60, 5}, {1, 70, 6},
                          {1, 100, 7}, {0, 25, 4}, {0, 12, 3}, {0, 99, 7}};
    for (const Case& c : cases) {
        Ref<CCProgressTimer> t = timer(c.type);
        t->setPercentage(c.percentage);
        EXPECT_EQ(t->vertexDataCount(), c.count) << c.type << " at " << c.percentage;
    }
    Ref<CCProgressTimer> cw = timer(1);
    cw->setPercentage(25);
    // Centre, top middle, top-right corner, the middle of the right edge.
    expectVertex(cw->vertexData()[0], 32, 32, "centre");
    expectVertex(cw->vertexData()[1], 32, 64, "top");
    expectVertex(cw->vertexData()[2], 64, 64, "corner");
    expectVertex(cw->vertexData()[3], 64, 32, "hit");
    // Type 0 turns the other way, so its first corner is the top left and a quarter ends in the
    // middle of the left edge.
    Ref<CCProgressTimer> ccw = timer(0);
    ccw->setPercentage(25);
    expectVertex(ccw->vertexData()[2], 0, 64, "corner");
    expectVertex(ccw->vertexData()[3], 0, 32, "hit");
    // Coming back to 0 from 25 does build: no corner is passed, which leaves the three basic
    // vertices.
    ccw->setPercentage(0);
    EXPECT_EQ(ccw->vertexDataCount(), 3);
}

TEST_F(ProgressTimerTest, PercentageClampsAndBarsSpanTheImage) {
    Ref<CCProgressTimer> t = timer(kCCProgressTimerTypeHorizontalBarLR);
    // A new timer already stands at 0, and setting the value it holds returns before any vertices
    // are made.
    t->setPercentage(0);
    EXPECT_EQ(t->vertexDataCount(), 0) << "the stored value again builds nothing";
    t->setPercentage(150);
    EXPECT_EQ(t->percentage(), 100);
    ASSERT_EQ(t->vertexDataCount(), 4);
    expectVertex(t->vertexData()[2], 64, 64, "moving top");
    // Clamps to 0, but the stored value was 100, so this time the bar is rebuilt with its moving
    // edge at x = 0.
    t->setPercentage(-5);
    EXPECT_EQ(t->percentage(), 0);
    expectVertex(t->vertexData()[2], 0, 64, "moving top at 0");
    Ref<CCProgressTimer> tb = timer(kCCProgressTimerTypeVerticalBarTB);
    tb->setPercentage(25);
    // The bar grows downwards: 25 percent of 64 is 16, and 64 - 16 = 48.
    expectVertex(tb->vertexData()[1], 0, 48, "a quarter down from the top");
}

TEST_F(ProgressTimerTest, AppearanceChangesReachEveryVertex) {
    Ref<CCProgressTimer> t = timer(1);
    t->setPercentage(60);
    t->sprite()->setColor({10, 20, 30});
    t->sprite()->setOpacity(128);
    t->sprite()->setFlipX(true);
    // The changes were made on the sprite, not on the timer, so the vertices are checked after a
    // draw and without another setPercentage.
    t->draw();
    for (const ccV2F_C4B_T2F& v : t->vertexData()) {
        EXPECT_EQ(v.colors.r, 10);
        EXPECT_EQ(v.colors.a, 128);
    }
    // Mirrored in u, positions unchanged: the top-right corner samples the left edge.
    EXPECT_FLOAT_EQ(t->vertexData()[2].texCoords.u, 0);
    expectVertex(t->vertexData()[2], 64, 64, "corner");
    // The percentage is untouched and no draw follows, so the change of anchor has to rebuild the
    // vertices itself. Anchor y runs down the texture, which puts 0 at the top, y = 64.
    t->setAnchorPoint({0, 0});
    expectVertex(t->vertexData()[0], 0, 64, "the centre follows the anchor (texture orientation)");
}

TEST_F(ProgressTimerTest, ProgressActions) {
    Ref<CCProgressTimer> t = timer(1);
    t->setPercentage(100);
    Ref<CCProgressTo> to = CCProgressTo::actionWithDuration(1, 100);
    to->startWithTarget(t.get());
    // update takes the fraction of the duration that has passed, not seconds. Starting from the
    // current 100 would leave nothing to sweep.
    to->update(0.5f);
    EXPECT_FLOAT_EQ(t->percentage(), 50) << "from a full timer the sweep starts again at 0";
    Ref<CCProgressFromTo> fromTo = CCProgressFromTo::actionWithDuration(2, 100, 0);
    // Reversing swaps the two ends, so 100 to 0 becomes 0 to 100, and keeps the duration of 2. The
    // cast gives access to from and to.
    Ref<CCProgressFromTo> back = fromTo->reverse().cast<CCProgressFromTo>();
    EXPECT_EQ(back->from(), 0);
    EXPECT_EQ(back->to(), 100);
    EXPECT_EQ(back->duration(), 2);
    back->startWithTarget(t.get());
    back->update(0.25f);
    EXPECT_FLOAT_EQ(t->percentage(), 25);
}
