#pragma once
// A node that owns an off-screen target: a texture attached to a framebuffer object. Between
// `begin` and `end` drawing lands in the texture; a child sprite (flipped in y, since GL stores
// the bottom row first) shows it; the content can be read back as an image, raw RGBA, PNG or JPEG
// and saved. What is drawn into it is premultiplied colour (the engine's blending); an image and
// the raw data keep it so, PNG and JPEG get straight colour, as their readers expect.
//
// Sizes run from 1 to the GL's maximum texture size each side; outside them (or without memory)
// nothing is made. A relative save name lands in the documents folder (or the caches folder,
// with kCCRenderTextureSaveToCaches), never in the bundle or the working folder; a name that
// would climb out of that folder is refused. Files are written atomically.
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/support/ccTypes.h"
#include "platform/media/ImageDecoder.h"

#include <GLES/gl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum tImageFormat { kCCImageFormatJPG = 0, kCCImageFormatPNG = 1, kCCImageFormatRawData = 2 };

class CCRenderTexture : public CCNode {
  public:
    // None (logged) for a side outside 1..the maximum texture size, or no memory. Format A8
    // asserts "only RGB and RGBA formats are valid for a render texture"; an incomplete
    // framebuffer throws "Render Texture".
    static Ref<CCRenderTexture> renderTextureWithWidth(int width, int height,
                                                       CCTextureFormat format = CCTextureFormat::RGBA8888);
    CCRenderTexture() = default;
    ~CCRenderTexture() override;
    bool initWithWidth(int width, int height, CCTextureFormat format = CCTextureFormat::RGBA8888);

    // Redirects drawing into the texture; false (logged) while this texture is already begun.
    bool begin();
    bool beginWithClear(float r, float g, float b, float a);
    void end();
    void clear(float r, float g, float b, float a);

    // The content as an image the right way up (PremultipliedLast); none when the pixels cannot
    // be held or while begun. A texture that is not RGBA8888 asserts "only RGBA8888 can be saved
    // as image", as the read-back of such a texture is a caller error.
    std::optional<Image> getUIImageFromBuffer();
    // The content, top row first, in the format (anything unknown gives JPEG): raw data as read,
    // PNG and JPEG with straight alpha. None, or the assertion, as for the image.
    std::optional<std::vector<uint8_t>> getUIImageAsDataFromBuffer(int format);
    bool saveBuffer(const std::string& name, int format = kCCImageFormatJPG);
    // The full path a save name goes to; empty for a refused name.
    static std::string savePath(const std::string& name, bool toCaches = false);
    bool saveBuffer(const std::string& name, int format, bool toCaches);

    CCSprite* sprite() const { return sprite_; }
    void setSprite(CCSprite* sprite) { sprite_ = sprite; }
    CCTexture2D* texture() const { return texture_; }
    bool isBegun() const { return begun_; }

  private:
    GLuint fbo_ = 0;
    GLint oldFBO_ = 0;
    // Held by the sprite, which is a child.
    CCTexture2D* texture_ = nullptr;
    CCSprite* sprite_ = nullptr;
    CCTextureFormat pixelFormat_ = CCTextureFormat::RGBA8888;
    bool begun_ = false;
};
