#pragma once
// The engine's handle of one OpenGL ES texture: its pixel format, its allocated size (a power of
// two for images), the size of the content inside it, the largest texture coordinates the content
// covers, and whether its colours are premultiplied by alpha.
//
// Creation follows the two-step pattern: make one with makeRef<CCTexture2D>() and call one of
// the init... operations; an init that answers false leaves a texture to be dropped.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "orrery/support/ccTypes.h"
#include "orrery/textures/CCTextureCoverage.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/TextRenderer.h"

#include <GLES/gl.h>

#include <cstdint>
#include <string>

#include <optional>
#include <vector>

// An image's pixels made ready for GL: padded to powers of two and converted to the texture's
// format. Making them needs no GL, so a loading thread can.
struct CCTexturePixels {
    std::vector<uint8_t> data;
    CCTextureFormat format = CCTextureFormat::RGBA8888;
    uint32_t wide = 0;
    uint32_t high = 0;
    CGSize contentSize;
    bool premultiplied = false;
    CCTextureCoverage coverage; // of `data`
};

class CCTexture2D : public Object {
  public:
    CCTexture2D() = default;
    ~CCTexture2D() override;

    // The designated creation from raw pixels. Formats other than RGBA8888, RGB565, A8, AI88,
    // RGBA4444 and RGB5A1 stop the program (an internal inconsistency).
    bool initWithData(const void* data, CCTextureFormat pixelFormat, uint32_t pixelsWide, uint32_t pixelsHigh,
                      CGSize contentSize);
    // Decodes an image into a power-of-two texture: false for no image or a padded side above the
    // maximum texture size. The rvalue form reuses the image's buffer where it can.
    bool initWithImage(const Image* image);
    bool initWithImage(Image&& image);
    // The two halves of the above: the pixel work (with `alphaFormat` as the default format for
    // images with alpha; no GL, any thread), then the upload (GL thread).
    static std::optional<CCTexturePixels> preparePixels(Image&& image, CCTextureFormat alphaFormat);
    bool initWithPixels(const CCTexturePixels& pixels);
    // Text rendered into an 8-bit alpha texture of the box's padded size.
    bool initWithString(const std::string& string, CGSize dimensions, TextAlignment alignment,
                        LineBreakMode lineBreakMode, const Font* font);
    bool initWithString(const std::string& string, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& string, CGSize dimensions, TextAlignment alignment,
                        const std::string& fontName, float fontSize);
    bool initWithString(const std::string& string, CGSize dimensions, TextAlignment alignment,
                        LineBreakMode lineBreakMode, const std::string& fontName, float fontSize);
    // One level of square PVRTC data (decoded in software: this GL has no PVRTC).
    bool initWithPVRTCData(const void* data, int level, int bpp, bool hasAlpha, int length,
                           CCTextureFormat pixelFormat);
    bool initWithPVRFile(const std::string& path);

    static void releaseData(void* data);
    static void* keepData(void* data, std::size_t length) { return data; }

    CCTextureFormat pixelFormat() const { return format_; }
    uint32_t pixelsWide() const { return width_; }
    uint32_t pixelsHigh() const { return height_; }
    GLuint name() const { return name_; }
    CGSize contentSizeInPixels() const { return size_; }
    CGSize contentSize() const { return size_; }
    bool hasPremultipliedAlpha() const { return hasPremultipliedAlpha_; }
    float maxS() const { return maxS_; }
    void setMaxS(float s) { maxS_ = s; }
    float maxT() const { return maxT_; }
    void setMaxT(float t) { maxT_ = t; }

    void drawAtPoint(CGPoint point);
    void drawInRect(CGRect rect);
    void generateMipmap();
    bool isMipmapped() const { return mipmapped_; }
    // Where the uploaded pixels can change a pixel when blended (empty: unknown, everywhere).
    const CCTextureCoverage& coverage() const { return coverage_; }
    // Maps `data` (the pixels just given to initWithData) for the draws that skip empty texels;
    // only for content that is final when uploaded, never for a render target.
    void mapCoverage(const void* data) {
        coverage_ = CCTextureCoverage::fromPixels(data, format_, width_, height_);
    }
    void setTexParameters(const ccTexParams& parameters);
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    unsigned bitsPerPixelForFormat() const;
    static unsigned bitsPerPixelForFormat(CCTextureFormat format);
    void forcePremultipliedAlpha() { hasPremultipliedAlpha_ = true; }
    // The texture reports itself `factor` times larger; the GL texture is untouched.
    void setScaleFactor(float factor);

    static void setDefaultAlphaPixelFormat(CCTextureFormat format);
    static CCTextureFormat defaultAlphaPixelFormat();
    static void PVRImagesHavePremultipliedAlpha(bool haveAlphaPremultiplied);
    static bool PVRImagesHavePremultipliedAlpha();

    std::string description() const override;

  private:
    GLuint name_ = 0;
    CGSize size_;
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    CCTextureFormat format_ = CCTextureFormat::RGBA8888;
    float maxS_ = 0;
    float maxT_ = 0;
    bool hasPremultipliedAlpha_ = false;
    bool mipmapped_ = false;
    CCTextureCoverage coverage_;
};

// The texture interface of sprites, batch nodes and atlas nodes.
class CCTextureProtocol {
  public:
    virtual ~CCTextureProtocol() = default;
    virtual CCTexture2D* texture() const = 0;
    virtual void setTexture(CCTexture2D* texture) = 0;
    virtual ccBlendFunc blendFunc() const = 0;
    virtual void setBlendFunc(ccBlendFunc blendFunc) = 0;
};

// Conversion of RGBA rows (`sourceWidth` x `rows`, 4 bytes a pixel) into the start of each row of
// a zeroed buffer `paddedWidth` pixels wide in `format` (RGBA8888, RGB565, RGBA4444, RGB5A1 or A8).
// Answers the new buffer; the padding stays zero.
std::vector<uint8_t> ccConvertRGBAPixels(const uint8_t* rgba, uint32_t sourceWidth, uint32_t rows,
                                         uint32_t paddedWidth, uint32_t paddedHeight, CCTextureFormat format);
