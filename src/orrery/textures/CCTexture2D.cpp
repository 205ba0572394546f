/*
 * Creates OpenGL ES textures from raw pixels, images, rendered text, PVRTC data and PVR files, and
 * draws them. Images pass through preparePixels, which pads, converts and maps coverage without
 * touching GL, and then initWithPixels, which uploads through initWithData; text is rendered into
 * an alpha buffer and takes the same upload. Each object owns one GL name and records the padded
 * pixel size, the content size and the fraction of the texture the content fills. The code that
 * replaces or deletes a texture reports the name through ccTextureContentChanged first. Two
 * process-wide settings, the default alpha format and the PVR premultiply flag, are read at load
 * time, so they must be set before the textures they concern are loaded.
 */
#include "orrery/textures/CCTexture2D.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTexturePVR.h"
#include "platform/media/PvrtcDecoder.h"
#include "platform/window/GLExtensions.h"

#include <GLES/glext.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {
constexpr const char* kCCTexture2DSource = "libs/Orrery/CCTexture2D";
// Read by initWithImage at the moment of the call; textures already made keep their format.
CCTextureFormat defaultAlphaFormat = CCTextureFormat::RGBA8888;
bool pvrHavePremultipliedAlpha = false;

bool isPowerOfTwo(uint32_t v) {
    // v & (v - 1) clears the lowest set bit, so only a power of two becomes zero: 64 & 63 is 0,
    // but 96 & 95 is 64. The first operand rules out zero.
    return v && !(v & (v - 1));
}

// The input is RGBA with four bytes per pixel whatever the output format, and only count pixels
// are written, so padding at the end of a row is left alone. A format without a case writes
// nothing; preparePixels stops such formats before they get here.
void packRow(const uint8_t* in, uint32_t count, uint8_t* out, CCTextureFormat format) {
    auto* out16 = reinterpret_cast<uint16_t*>(out);
    switch (format) {
    case CCTextureFormat::RGBA8888:
        std::memcpy(out, in, std::size_t(count) * 4);
        break;
    case CCTextureFormat::RGB565:
        for (uint32_t i = 0; i < count; ++i, in += 4)
            out16[i] = PixelPacking::rgb565(in[0], in[1], in[2]);
        break;
    case CCTextureFormat::RGBA4444:
        for (uint32_t i = 0; i < count; ++i, in += 4)
            out16[i] = PixelPacking::rgba4444(in[0], in[1], in[2], in[3]);
        break;
    case CCTextureFormat::RGB5A1:
        for (uint32_t i = 0; i < count; ++i, in += 4)
            out16[i] = PixelPacking::rgb5a1(in[0], in[1], in[2], in[3]);
        break;
    case CCTextureFormat::A8:
        for (uint32_t i = 0; i < count; ++i, in += 4)
            out[i] = in[3];
        break;
    default:
        break;
    }
}

unsigned bytesPerPixel(CCTextureFormat format) {
    // Whole bytes only: the 4-bit and 2-bit PVRTC formats would give 0, so this is for
    // uncompressed formats.
    return CCTexture2D::bitsPerPixelForFormat(format) / 8;
}
} // namespace

// Places the image in the first rows and columns of a larger zeroed buffer. The source must not be
// wider or taller than the padded size, or the writes would run over. An image 3 pixels wide
// padded to 4 in RGB565 has rows of 8 bytes, of which 6 are written and 2 stay zero.
std::vector<uint8_t> ccConvertRGBAPixels(const uint8_t* rgba, uint32_t sourceWidth, uint32_t rows,
                                         uint32_t paddedWidth, uint32_t paddedHeight,
                                         CCTextureFormat format) {
    const std::size_t rowBytes = std::size_t(paddedWidth) * bytesPerPixel(format);
    std::vector<uint8_t> out(rowBytes * paddedHeight, 0);
    for (uint32_t y = 0; y < rows; ++y)
        packRow(rgba + std::size_t(y) * sourceWidth * 4, sourceWidth, out.data() + y * rowBytes, format);
    return out;
}

CCTexture2D::~CCTexture2D() {
    // Zero means no texture was ever made. The change is reported while the name is still this
    // object's, because GL may hand a deleted name to another texture.
    if (name_) {
        ccTextureContentChanged(name_);
        glDeleteTextures(1, &name_);
    }
}

bool CCTexture2D::initWithData(const void* data, CCTextureFormat pixelFormat, uint32_t pixelsWide,
                               uint32_t pixelsHigh, CGSize contentSize) {
    // The rows are packed without gaps. With GL's default alignment of 4, an alpha row 2 pixels
    // wide would be read as 4 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A second init reuses the name, so whatever refers to it sees the new image.
    if (!name_) glGenTextures(1, &name_);
    ccTextureContentChanged(name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // GL's initial minifying filter expects mipmaps, and a texture without them would not be drawn
    // as an image. The linear filter set here does without them.
    setAntiAliasTexParameters();
    const GLsizei w = GLsizei(pixelsWide), h = GLsizei(pixelsHigh);
    switch (pixelFormat) {
    case CCTextureFormat::RGBA8888:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
        break;
    case CCTextureFormat::RGB565:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, w, h, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, data);
        break;
    case CCTextureFormat::A8:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, w, h, 0, GL_ALPHA, GL_UNSIGNED_BYTE, data);
        break;
    case CCTextureFormat::AI88:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, w, h, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                     data);
        break;
    case CCTextureFormat::RGBA4444:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, data);
        break;
    case CCTextureFormat::RGB5A1:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, data);
        break;
    default:
        // Formats without a case, such as I8 and the PVRTC ones, cannot be uploaded this way.
        assertionFailure(kCCTexture2DSource, "NSInternalInconsistencyException");
    }
    size_ = contentSize;
    width_ = pixelsWide;
    height_ = pixelsHigh;
    format_ = pixelFormat;
    mipmapped_ = false;
    // Coverage and the premultiply flag go back to their defaults because they described the
    // earlier pixels. Callers that know better set them after this method returns.
    coverage_ = CCTextureCoverage();
    // An empty texture (text of no size) covers nothing rather than dividing by zero.
    maxS_ = pixelsWide ? contentSize.width / float(pixelsWide) : 0;
    maxT_ = pixelsHigh ? contentSize.height / float(pixelsHigh) : 0;
    hasPremultipliedAlpha_ = false;
    return true;
}

// The overload below changes and moves the pixels, so the caller's image is copied first.
bool CCTexture2D::initWithImage(const Image* image) {
    if (!image) return false;
    Image copy = *image;
    return initWithImage(std::move(copy));
}

bool CCTexture2D::initWithImage(Image&& image) {
    if (image.width == 0 || image.height == 0 || image.pixels.empty()) return false;
    // A side beyond the maximum is refused before any pixel is touched.
    const uint32_t maxSize = uint32_t(CCConfiguration::sharedConfiguration()->maxTextureSize());
    // The padded side counts, not the image's own: a width of 1100 needs 2048 and is refused where
    // the limit is 1024.
    if (ccNextPowerOfTwo(image.width) > maxSize || ccNextPowerOfTwo(image.height) > maxSize) return false;
    std::optional<CCTexturePixels> pixels = preparePixels(std::move(image), defaultAlphaFormat);
    return pixels && initWithPixels(*pixels);
}

// Uses up the image: its pixels may be premultiplied in place, enlarged or moved out. The alpha
// format is a parameter, so the shared default is not read here, and the method makes no GL call.
std::optional<CCTexturePixels> CCTexture2D::preparePixels(Image&& image, CCTextureFormat alphaFormat) {
    if (image.width == 0 || image.height == 0 || image.pixels.empty()) return std::nullopt;
    const uint32_t potWide = ccNextPowerOfTwo(image.width), potHigh = ccNextPowerOfTwo(image.height);
    CCTexturePixels out;
    out.wide = potWide;
    out.high = potHigh;
    out.contentSize = CGSize{float(image.width), float(image.height)};

    const bool hasAlpha = image.hasAlpha();
    // An image without colour becomes an alpha mask. One with alpha, or with at least 8 bits per
    // component, takes the requested format, even when it is opaque. Only an opaque image with
    // fewer bits becomes RGB565.
    if (!image.hasColourSpace())
        out.format = CCTextureFormat::A8;
    else if (hasAlpha || image.bitsPerComponent >= 8)
        out.format = alphaFormat;
    else
        out.format = CCTextureFormat::RGB565;

    // The second test sets a true mask, with one byte per pixel, apart from a colour image for
    // which A8 was requested. The latter has four bytes per pixel and goes on to packRow.
    if (out.format == CCTextureFormat::A8 && !image.hasColourSpace()) {
        // A mask: its bytes are the alpha channel itself.
        out.data.assign(std::size_t(potWide) * potHigh, 0);
        // Copied row by row because the strides differ: for a mask 100 wide padded to 128, row 1
        // moves from offset 100 to offset 128.
        for (uint32_t y = 0; y < image.height; ++y)
            std::memcpy(&out.data[std::size_t(y) * potWide], &image.pixels[std::size_t(y) * image.width],
                        image.width);
        out.coverage = CCTextureCoverage::fromPixels(out.data.data(), out.format, potWide, potHigh);
        return out;
    }
    switch (out.format) {
    case CCTextureFormat::RGBA8888:
    case CCTextureFormat::RGBA4444:
    case CCTextureFormat::RGB5A1:
    case CCTextureFormat::RGB565:
    case CCTextureFormat::A8:
        break;
    default:
        assertionFailure(kCCTexture2DSource, "Invalid pixel format");
    }
    // The drawing target is RGBA with premultiplied alpha when the image has alpha (an RGB565
    // target has none), and opaque otherwise.
    if (hasAlpha && out.format != CCTextureFormat::RGB565) {
        // Only the Last kind is multiplied here; an image with any other kind of alpha is taken to
        // be premultiplied already, and multiplying twice would darken it.
        if (image.alpha == ImageAlpha::Last)
            PixelPacking::premultiply(image.pixels.data(), image.pixels.size() / 4);
        // An A8 result keeps no colour, so there is nothing premultiplied to report.
        out.premultiplied = out.format != CCTextureFormat::A8;
    } else if (hasAlpha) {
        // Drawn on an opaque target: the colour is what shows over black.
        if (image.alpha == ImageAlpha::Last)
            PixelPacking::premultiply(image.pixels.data(), image.pixels.size() / 4);
        // Comes after the multiplication, which still needs the real alpha values.
        for (std::size_t i = 3; i < image.pixels.size(); i += 4)
            image.pixels[i] = 255;
    }
    if (out.format == CCTextureFormat::A8 && !hasAlpha) {
        // An opaque image drawn into an alpha-only target covers it fully.
        for (std::size_t i = 3; i < image.pixels.size(); i += 4)
            image.pixels[i] = 255;
    }
    if (out.format == CCTextureFormat::RGBA8888 && potWide == image.width) {
        // Rows already padded: zeroed rows below the image are all the padding it needs, with
        // no second copy of the pixels (a wide launch image is the first frame's largest cost).
        image.pixels.resize(std::size_t(potWide) * potHigh * 4, 0);
        // Handing the buffer over works only because both layout and row length already match. A
        // 1024 x 600 image, for example, just gets 424 zero rows added; any other format or width
        // needs the conversion below.
        out.data = std::move(image.pixels);
    } else {
        out.data =
            ccConvertRGBAPixels(image.pixels.data(), image.width, image.height, potWide, potHigh, out.format);
    }
    // Mapped here, off the GL thread when a loading thread prepares the pixels.
    out.coverage = CCTextureCoverage::fromPixels(out.data.data(), out.format, potWide, potHigh);
    return out;
}

bool CCTexture2D::initWithPixels(const CCTexturePixels& pixels) {
    const uint32_t maxSize = uint32_t(CCConfiguration::sharedConfiguration()->maxTextureSize());
    // The bytes the upload will read: 256 x 128 in RGB565 needs 65536. A shorter buffer is
    // refused, since glTexImage2D takes a bare pointer and would read beyond its end.
    const std::size_t needed =
        std::size_t(pixels.wide) * pixels.high * (bitsPerPixelForFormat(pixels.format) / 8);
    if (pixels.wide == 0 || pixels.high == 0 || pixels.wide > maxSize || pixels.high > maxSize ||
        pixels.data.size() < needed)
        return false;
    const bool ok =
        initWithData(pixels.data.data(), pixels.format, pixels.wide, pixels.high, pixels.contentSize);
    // These two assignments must follow initWithData, which clears both values.
    hasPremultipliedAlpha_ = pixels.premultiplied;
    if (ok) coverage_ = pixels.coverage;
    return ok;
}

bool CCTexture2D::initWithString(const std::string& string, CGSize dimensions, TextAlignment alignment,
                                 LineBreakMode lineBreakMode, const Font* font) {
    PELLO_ASSERT(font != nullptr, kCCTexture2DSource, "Invalid font");
    // Negative sides become zero first, since converting a negative float to an unsigned integer
    // is undefined. A width of 100 then gives 128.
    const uint32_t potWide = ccNextPowerOfTwo(uint32_t(std::max(0.0f, dimensions.width)));
    const uint32_t potHigh = ccNextPowerOfTwo(uint32_t(std::max(0.0f, dimensions.height)));
    const uint32_t maxSize = uint32_t(CCConfiguration::sharedConfiguration()->maxTextureSize());
    // No bitmap can be made for a box beyond what GL takes.
    if (potWide > maxSize || potHigh > maxSize) return false;
    // One alpha byte per pixel, all transparent at first, so an empty string gives a clear texture
    // of the requested size.
    std::vector<uint8_t> buffer(std::size_t(potWide) * potHigh, 0);
    if (!string.empty())
        TextRenderer::render(*font, string, dimensions.width, dimensions.height, alignment, lineBreakMode,
                             buffer.data(), int(potWide), int(potHigh));
    // The box is passed as the content size, so drawing samples the box and not the padding around
    // it.
    if (!initWithData(buffer.data(), CCTextureFormat::A8, potWide, potHigh, dimensions)) return false;
    // Mapped after the upload, because initWithData resets the coverage.
    mapCoverage(buffer.data());
    return true;
}

// Measures the text in the found font and uses the result as the box. An unknown font returns
// false before any texture is touched.
bool CCTexture2D::initWithString(const std::string& string, const std::string& fontName, float fontSize) {
    auto font = TextRenderer::findFont(fontName, fontSize);
    if (!font) return false;
    TextSize size = TextRenderer::measure(*font, string);
    return initWithString(string, CGSize{size.width, size.height}, TextAlignment::Center,
                          LineBreakMode::WordWrap, font.get());
}

bool CCTexture2D::initWithString(const std::string& string, CGSize dimensions, TextAlignment alignment,
                                 const std::string& fontName, float fontSize) {
    return initWithString(string, dimensions, alignment, LineBreakMode::WordWrap, fontName, fontSize);
}

bool CCTexture2D::initWithString(const std::string& string, CGSize dimensions, TextAlignment alignment,
                                 LineBreakMode lineBreakMode, const std::string& fontName, float fontSize) {
    auto font = TextRenderer::findFont(fontName, fontSize);
    if (!font) return false;
    // The called overload gets a bare pointer, so the local font object has to outlive the call.
    return initWithString(string, dimensions, alignment, lineBreakMode, font.get());
}

// Takes one square mip level of the given side, decodes it on the CPU and uploads plain RGBA, so
// the GL driver needs no PVRTC support.
bool CCTexture2D::initWithPVRTCData(const void* data, int level, int bpp, bool hasAlpha, int length,
                                    CCTextureFormat pixelFormat) {
    if ((bpp != 2 && bpp != 4) || length <= 0 || !data) return false;
    // A side of 64 at 4 bits per pixel makes 64 * 64 * 4 / 8 = 2048 bytes. The size is worked out
    // from the arguments, so the caller's buffer must hold at least that much.
    std::size_t byteSize = std::size_t(length) * std::size_t(length) * std::size_t(bpp) / 8;
    // PVRTC data has a smallest size of 32 bytes: a side of 4 at 4 bits per pixel comes to only 8
    // by the formula but is stored as 32.
    if (byteSize < 32) byteSize = 32;
    // The compressed data is decoded here, so it must hold every block the decoder reads.
    std::vector<uint8_t> rgba;
    if (byteSize < PvrtcDecoder::dataLength(uint32_t(length), uint32_t(length), bpp) ||
        !PvrtcDecoder::decode(static_cast<const uint8_t*>(data), byteSize, uint32_t(length), uint32_t(length),
                              bpp, rgba)) {
        orreryLog(LogLevel::Warning, "CCTexture2D: cannot decode PVRTC data of side %d", length);
        return false;
    }
    // Without alpha the decoded alpha bytes have no meaning, so they are made opaque.
    if (!hasAlpha)
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            rgba[i] = 255;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!name_) glGenTextures(1, &name_);
    ccTextureContentChanged(name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    setAntiAliasTexParameters();
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, length, length, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    size_ = CGSize{float(length), float(length)};
    width_ = height_ = uint32_t(length);
    maxS_ = maxT_ = 1.0f;
    hasPremultipliedAlpha_ = pvrHavePremultipliedAlpha;
    // This keeps the format the caller named, although GL now holds 32-bit RGBA;
    // bitsPerPixelForFormat answers for the named one.
    format_ = pixelFormat;
    return true;
}

bool CCTexture2D::initWithPVRFile(const std::string& path) {
    Ref<CCTexturePVR> pvr = CCTexturePVR::create(path);
    if (!pvr) return false;
    // Ownership of the GL name passes to this object. Without the retain flag, releasing the
    // loader below would take the texture with it.
    pvr->setRetainName(true);
    // A texture from an earlier init is deleted only once the new file has loaded, so a failed
    // load leaves the old one in place.
    if (name_) {
        ccTextureContentChanged(name_);
        glDeleteTextures(1, &name_);
    }
    name_ = pvr->name();
    maxS_ = maxT_ = 1.0f;
    width_ = pvr->width();
    height_ = pvr->height();
    size_ = CGSize{float(width_), float(height_)};
    hasPremultipliedAlpha_ = pvrHavePremultipliedAlpha;
    format_ = static_cast<CCTextureFormat>(pvr->format());
    pvr = nullptr;
    // Needs name_ to be the new texture already, since the parameters go to whatever name_ binds.
    setAntiAliasTexParameters();
    return true;
}

void CCTexture2D::releaseData(void* data) {
    // Frees with std::free, so the block must come from malloc or its relatives, not from new.
    std::free(data);
}

void CCTexture2D::drawAtPoint(CGPoint point) {
    // Pixel size times filled fraction gives back the content size: 128 * (100 / 128) = 100.
    const GLfloat w = GLfloat(width_) * maxS_, h = GLfloat(height_) * maxT_;
    // The corners run bottom left, bottom right, top left, top right, as the strip needs. The
    // bottom ones take maxT_ because row 0 of the pixels is the top of the image.
    const GLfloat coordinates[] = {0, maxT_, maxS_, maxT_, 0, 0, maxS_, 0};
    const GLfloat vertices[] = {point.x, point.y,     0, w + point.x, point.y,     0,
                                point.x, h + point.y, 0, w + point.x, h + point.y, 0};
    glBindTexture(GL_TEXTURE_2D, name_);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
    // GL was given only pointers to the local arrays, so the draw has to happen before this method
    // returns.
    ccDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Stretches the content to the rectangle, whereas drawAtPoint keeps its own size. Two coordinates
// per vertex are enough here, as z is then 0.
void CCTexture2D::drawInRect(CGRect rect) {
    const GLfloat coordinates[] = {0, maxT_, maxS_, maxT_, 0, 0, maxS_, 0};
    const GLfloat x = rect.origin.x, y = rect.origin.y;
    const GLfloat vertices[] = {
        x, y, x + rect.size.width, y, x, y + rect.size.height, x + rect.size.width, y + rect.size.height};
    glBindTexture(GL_TEXTURE_2D, name_);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
    ccDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void CCTexture2D::generateMipmap() {
    PELLO_ASSERT(isPowerOfTwo(width_) && isPowerOfTwo(height_), kCCTexture2DSource,
                 "Mimpap texture only works in POT textures");
    glBindTexture(GL_TEXTURE_2D, name_);
    // The entry point belongs to an extension and may be null. The linear filter set at load does
    // not read mipmaps; a caller who wants them must also choose a mipmap filter through
    // setTexParameters.
    if (GLExt::glGenerateMipmapOES) GLExt::glGenerateMipmapOES(GL_TEXTURE_2D);
    mipmapped_ = true;
}

void CCTexture2D::setTexParameters(const ccTexParams& parameters) {
    // A texture with a side that is not a power of two may only clamp. The init methods call this
    // before they have recorded a size, and pass because they ask for clamping on both axes.
    PELLO_ASSERT((isPowerOfTwo(width_) && isPowerOfTwo(height_)) ||
                     (parameters.wrapS == GL_CLAMP_TO_EDGE && parameters.wrapT == GL_CLAMP_TO_EDGE),
                 kCCTexture2DSource, "GL_CLAMP_TO_EDGE should be used in NPOT textures");
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(parameters.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(parameters.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(parameters.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(parameters.wrapT));
}

void CCTexture2D::setAliasTexParameters() {
    setTexParameters({GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

void CCTexture2D::setAntiAliasTexParameters() {
    setTexParameters({GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE});
}

unsigned CCTexture2D::bitsPerPixelForFormat() const {
    return bitsPerPixelForFormat(format_);
}

unsigned CCTexture2D::bitsPerPixelForFormat(CCTextureFormat format) {
    switch (format) {
    case CCTextureFormat::RGBA8888:
        return 32;
    case CCTextureFormat::RGB565:
    case CCTextureFormat::AI88:
    case CCTextureFormat::RGBA4444:
    case CCTextureFormat::RGB5A1:
        return 16;
    case CCTextureFormat::A8:
    case CCTextureFormat::I8:
        return 8;
    case CCTextureFormat::PVRTC4:
        return 4;
    case CCTextureFormat::PVRTC2:
        return 2;
    }
    // Reached only by a value outside the listed formats, such as a number cast to the enum.
    std::string message = Text::format("bitsPerPixelForFormat: %ld, unrecognised pixel format", long(format));
    assertionFailure(kCCTexture2DSource, message.c_str());
}

// Changes the recorded sizes only; the GL image stays as it is. The fractions are worked out again
// from the truncated pixel sizes: 128 wide with 100 of content, scaled by 0.5, gives 50 / 64, the
// same as 100 / 128. The factor must leave each side at least one pixel, as the sides are
// divisors.
void CCTexture2D::setScaleFactor(float factor) {
    size_.width *= factor;
    size_.height *= factor;
    width_ = uint32_t(float(width_) * factor);
    height_ = uint32_t(float(height_) * factor);
    maxS_ = size_.width / float(width_);
    maxT_ = size_.height / float(height_);
}

// Only initWithImage uses this value; callers of preparePixels pass a format of their own.
void CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat format) {
    defaultAlphaFormat = format;
}
CCTextureFormat CCTexture2D::defaultAlphaPixelFormat() {
    return defaultAlphaFormat;
}
// PVR files do not go through preparePixels, so this setting alone decides the premultiply flag of
// textures from PVR files and PVRTC data.
void CCTexture2D::PVRImagesHavePremultipliedAlpha(bool value) {
    pvrHavePremultipliedAlpha = value;
}
bool CCTexture2D::PVRImagesHavePremultipliedAlpha() {
    return pvrHavePremultipliedAlpha;
}

std::string CCTexture2D::description() const {
    return Text::format("<%s = %08X | Name = %i | Dimensions = %ix%i | Coordinates = (%.2f, %.2f)>",
                        "CCTexture2D", unsigned(reinterpret_cast<uintptr_t>(this)), int(name_), int(width_),
                        int(height_), double(maxS_), double(maxT_));
}
