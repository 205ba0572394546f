/*
 * Builds textures from images, text, raw pixels and PVRTC data and checks what they report about
 * themselves. Sides are padded to powers of two, so much of the checking turns on the difference
 * between the padded size and the content inside it, with maxS and maxT as the ratio of the two.
 * One test looks at converted bytes directly, and another draws a texture and reads pixels back.
 * The default alpha format is shared by the whole class, so the tests that expect it by name set
 * it first.
 */
#include "orrery/TextureTestGL.h"

#include "orrery/textures/CCTexture2D.h"
#include "platform/media/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {
// Fills every pixel with the same four bytes exactly as given. The alpha kind is only a label on
// the image, so colour passed with ImageAlpha::Last is still straight, not premultiplied.
Image solidImage(uint32_t width, uint32_t height, std::array<uint8_t, 4> rgba, ImageAlpha alpha) {
    Image image;
    image.width = width;
    image.height = height;
    image.alpha = alpha;
    image.pixels.resize(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        std::copy(rgba.begin(), rgba.end(), image.pixels.begin() + long(i));
    return image;
}
} // namespace

using TextureTest = TextureGLTest;

TEST_F(TextureTest, PaddedImageSizesAndCoordinates) {
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA4444);
    auto texture = makeRef<CCTexture2D>();
    Image image = solidImage(100, 30, {255, 0, 0, 128}, ImageAlpha::Last);
    ASSERT_TRUE(texture->initWithImage(&image));
    EXPECT_EQ(texture->pixelsWide(), 128u);
    EXPECT_EQ(texture->pixelsHigh(), 32u);
    EXPECT_EQ(texture->pixelFormat(), CCTextureFormat::RGBA4444);
    EXPECT_EQ(texture->contentSize(), CGSizeMake(100, 30));
    // Content over padded size: 100 / 128 = 0.78125 across and 30 / 32 = 0.9375 down.
    EXPECT_FLOAT_EQ(texture->maxS(), 0.78125f);
    EXPECT_FLOAT_EQ(texture->maxT(), 0.9375f);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    EXPECT_NE(texture->name(), 0u);
}

TEST_F(TextureTest, FormatChoiceByAlphaAndDepth) {
    CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA4444);
    struct Case {
        const char* what;
        ImageAlpha alpha;
        int bits;
        CCTextureFormat format;
        bool premultiplied;
    } cases[] = {
        {"opaque, 8 bits: the default alpha format, not RGB565", ImageAlpha::None, 8,
         CCTextureFormat::RGBA4444, false},
        {"opaque, 4 bits", ImageAlpha::None, 4, CCTextureFormat::RGB565, false},
        {"straight alpha", ImageAlpha::Last, 8, CCTextureFormat::RGBA4444, true},
    };
    for (const Case& c : cases) {
        Image image = solidImage(64, 64, {10, 20, 30, 255}, c.alpha);
        // Depth matters for opaque images: at 4 bits a component they go to RGB565, at 8 bits they
        // do not.
        image.bitsPerComponent = c.bits;
        auto texture = makeRef<CCTexture2D>();
        ASSERT_TRUE(texture->initWithImage(&image)) << c.what;
        EXPECT_EQ(texture->pixelFormat(), c.format) << c.what;
        EXPECT_EQ(texture->hasPremultipliedAlpha(), c.premultiplied) << c.what;
    }
    // An alpha-only image has one byte a pixel, so 8 x 8 takes 64 bytes. It has no colour to
    // multiply, and the premultiplied flag stays false.
    Image mask;
    mask.width = mask.height = 8;
    mask.alpha = ImageAlpha::AlphaOnly;
    mask.pixels.assign(64, 200);
    auto texture = makeRef<CCTexture2D>();
    ASSERT_TRUE(texture->initWithImage(&mask));
    EXPECT_EQ(texture->pixelFormat(), CCTextureFormat::A8);
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
}

TEST_F(TextureTest, ImageAboveTheMaximumSizeGivesNothing) {
    const uint32_t maximum = uint32_t(CCConfiguration::sharedConfiguration()->maxTextureSize());
    // One pixel over the limit in width is enough to be refused, and a height of 1 keeps the image
    // small in memory.
    Image wide = solidImage(maximum + 1, 1, {0, 0, 0, 255}, ImageAlpha::None);
    auto texture = makeRef<CCTexture2D>();
    EXPECT_FALSE(texture->initWithImage(&wide));
    // The cast gives the null pointer a type, so that the Image version of initWithImage is
    // chosen.
    EXPECT_FALSE(makeRef<CCTexture2D>()->initWithImage(static_cast<const Image*>(nullptr)));
}

TEST_F(TextureTest, ConversionPacksAndPadsRows) {
    const uint8_t pixel[] = {255, 128, 64, 255, 0, 0, 0, 0};
    // Two pixels in one row go into a 4 x 2 texture, 16 bytes at 2 bytes a texel. Bytes 0 to 3
    // hold the two source pixels; bytes 4 to 7 pad the first row and 8 to 15 are the added second
    // row, all of which must be zero.
    auto rgb565 = ccConvertRGBAPixels(pixel, 2, 1, 4, 2, CCTextureFormat::RGB565);
    ASSERT_EQ(rgb565.size(), 4u * 2 * 2);
    uint16_t packed;
    std::memcpy(&packed, rgb565.data(), 2);
    EXPECT_EQ(packed, PixelPacking::rgb565(255, 128, 64));
    EXPECT_TRUE(std::all_of(rgb565.begin() + 4, rgb565.end(), [](uint8_t b) { return b == 0; }));
    // Only the alpha bytes of the two pixels survive, 255 and 0; the red, green and blue are
    // dropped.
    auto a8 = ccConvertRGBAPixels(pixel, 2, 1, 2, 1, CCTextureFormat::A8);
    EXPECT_EQ(a8, (std::vector<uint8_t>{255, 0}));
}

TEST_F(TextureTest, PremultipliedPixelsDrawAtTheirColour) {
    auto texture = makeRef<CCTexture2D>();
    Image image = solidImage(16, 16, {255, 0, 0, 128}, ImageAlpha::Last);
    ASSERT_TRUE(texture->initWithImage(&image));
    clear();
    // With the colour array off, GL takes the single white colour set next for all corners. It is
    // switched on again after the draw for code that relies on the array.
    glDisableClientState(GL_COLOR_ARRAY);
    glColor4ub(255, 255, 255, 255);
    texture->drawAtPoint(CGPointMake(10, 10));
    glEnableClientState(GL_COLOR_ARRAY);
    // The 16 x 16 texture drawn at 10,10 covers pixels 10 to 25 each way, so 15,15 lies inside it
    // and 40,40 outside.
    auto p = pixel(15, 15);
    // Red at half alpha over black with (ONE, ONE_MINUS_SRC_ALPHA): 128, not 255.
    EXPECT_NEAR(p[0], 128, 2);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(pixel(40, 40)[0], 0);
}

TEST_F(TextureTest, TextRendersIntoAPaddedAlphaTexture) {
    auto font = TextRenderer::findFont("DejaVuSans", 16);
    ASSERT_TRUE(font);
    auto texture = makeRef<CCTexture2D>();
    ASSERT_TRUE(texture->initWithString("Hello", CGSizeMake(100.7f, 20.2f), TextAlignment::Center,
                                        LineBreakMode::WordWrap, font.get()));
    EXPECT_EQ(texture->pixelsWide(), 128u);
    EXPECT_EQ(texture->pixelsHigh(), 32u);
    EXPECT_EQ(texture->pixelFormat(), CCTextureFormat::A8);
    // The content size keeps the fractions it was asked for; only the texture's own sides are
    // rounded up to 128 and 32.
    EXPECT_EQ(texture->contentSize(), CGSizeMake(100.7f, 20.2f));
    EXPECT_FALSE(texture->hasPremultipliedAlpha());

    auto fitted = makeRef<CCTexture2D>();
    ASSERT_TRUE(fitted->initWithString("Hi", "DejaVuSans", 16));
    EXPECT_GT(fitted->contentSize().width, 0);
    // An unknown font fails, but an empty text below succeeds, with a zero content size and
    // therefore a maxS of 0.
    EXPECT_FALSE(makeRef<CCTexture2D>()->initWithString("Hi", "No Such Font", 16));
    auto empty = makeRef<CCTexture2D>();
    ASSERT_TRUE(empty->initWithString("", "DejaVuSans", 16));
    EXPECT_EQ(empty->contentSize(), CGSizeZero);
    EXPECT_EQ(empty->maxS(), 0);
}

TEST_F(TextureTest, RawPVRTCLevelsDecodeInSoftware) {
    // Side 8 at 2 or 4 bits a pixel reads the minimum of 32 bytes; side 16 at 4 bits 128 bytes.
    std::vector<uint8_t> data(128, 0);
    // At side 8 and 2 bits the plain product is 8 * 8 * 2 / 8 = 16 bytes, under the minimum; the
    // largest case takes the whole buffer, 16 * 16 * 4 / 8 = 128.
    for (auto [side, bpp] : {std::pair{8, 2}, std::pair{8, 4}, std::pair{16, 4}}) {
        auto texture = makeRef<CCTexture2D>();
        ASSERT_TRUE(texture->initWithPVRTCData(data.data(), 0, bpp, true, side,
                                               bpp == 2 ? CCTextureFormat::PVRTC2 : CCTextureFormat::PVRTC4));
        EXPECT_EQ(texture->pixelsWide(), uint32_t(side));
        EXPECT_EQ(texture->pixelFormat(), bpp == 2 ? CCTextureFormat::PVRTC2 : CCTextureFormat::PVRTC4);
        EXPECT_FLOAT_EQ(texture->maxS(), 1);
        EXPECT_FALSE(texture->hasPremultipliedAlpha());
    }
}

TEST_F(TextureTest, ScaleFactorReportsALargerTexture) {
    auto texture = makeRef<CCTexture2D>();
    std::vector<uint8_t> pixels(128 * 64 * 4, 0);
    ASSERT_TRUE(
        texture->initWithData(pixels.data(), CCTextureFormat::RGBA8888, 128, 64, CGSizeMake(100, 50)));
    GLuint name = texture->name();
    // The factor multiplies the reported sizes, 128 x 64 to 256 x 128 and 100 x 50 to 200 x 100.
    // The ratios stay at 100 / 128 = 50 / 64 = 0.78125 and the GL texture is the same one.
    texture->setScaleFactor(2.0f);
    EXPECT_EQ(texture->pixelsWide(), 256u);
    EXPECT_EQ(texture->pixelsHigh(), 128u);
    EXPECT_EQ(texture->contentSize(), CGSizeMake(200, 100));
    EXPECT_FLOAT_EQ(texture->maxS(), 0.78125f);
    EXPECT_FLOAT_EQ(texture->maxT(), 0.78125f);
    EXPECT_EQ(texture->name(), name);
}

TEST_F(TextureTest, BitsPerPixelOfEveryFormat) {
    // The compressed formats go below a byte a pixel, so sizes have to be worked out in bits
    // before dividing by 8.
    const std::pair<CCTextureFormat, unsigned> table[] = {
        {CCTextureFormat::RGBA8888, 32}, {CCTextureFormat::RGB565, 16}, {CCTextureFormat::A8, 8},
        {CCTextureFormat::I8, 8},        {CCTextureFormat::AI88, 16},   {CCTextureFormat::RGBA4444, 16},
        {CCTextureFormat::RGB5A1, 16},   {CCTextureFormat::PVRTC4, 4},  {CCTextureFormat::PVRTC2, 2},
    };
    for (auto [format, bits] : table)
        EXPECT_EQ(CCTexture2D::bitsPerPixelForFormat(format), bits);
}
