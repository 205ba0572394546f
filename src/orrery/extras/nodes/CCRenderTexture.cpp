/*
 * Draws into a texture through a framebuffer object and turns the result into images or files.
 * initWithWidth builds the texture, the framebuffer and the child sprite, and has to succeed
 * before begin is called. begin saves the framebuffer binding and the matrix and end puts them
 * back, so the two must be paired; begun_ tells whether a pass is open. clear and the read-back
 * open and close a pass themselves. Saving settles the path, reads the pixels back, converts them
 * and then writes.
 */
#include "orrery/extras/nodes/CCRenderTexture.h"
#include "orrery/director/CCFrameDamage.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/storage/FileUtils.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/director/CCDirector.h"
#include "orrery/support/CCException.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/JpegEncoder.h"
#include "platform/window/GLExtensions.h"

#include <cstring>
#include <new>

namespace {
constexpr const char* kCCRenderTextureSource = "libs/Orrery/CCRenderTexture";
}

Ref<CCRenderTexture> CCRenderTexture::renderTextureWithWidth(int width, int height, CCTextureFormat format) {
    Ref<CCRenderTexture> made = makeRef<CCRenderTexture>();
    if (!made->initWithWidth(width, height, format)) return nullptr;
    return ccAutoreleased(made);
}

CCRenderTexture::~CCRenderTexture() {
    // Ending an open pass restores the caller's framebuffer and matrix before the framebuffer is
    // deleted. fbo_ is still 0 when initWithWidth refused the size, and then there is nothing to
    // delete.
    if (begun_) end();
    if (fbo_) GLExt::glDeleteFramebuffersOES(1, &fbo_);
}

bool CCRenderTexture::initWithWidth(int width, int height, CCTextureFormat format) {
    PELLO_ASSERT(format != CCTextureFormat::A8, kCCRenderTextureSource,
                 "only RGB and RGBA formats are valid for a render texture");
    int maxSide = CCConfiguration::sharedConfiguration()->maxTextureSize();
    if (width < 1 || height < 1 || (maxSide > 0 && (width > maxSide || height > maxSide))) {
        logLine(LogLevel::Error, "CCRenderTexture: refused the size %dx%d (1 to %d a side)", width, height,
                maxSide);
        return false;
    }
    // Kept so that the caller's binding can be put back on both ways out once the new framebuffer
    // is bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFBO_);
    // The texture is rounded up to powers of two while its content size stays as asked: 100x60
    // gives a 128x64 texture, and the zeros take 128 * 64 * 4 = 32768 bytes.
    const uint32_t wide = ccNextPowerOfTwo(uint32_t(width));
    const uint32_t high = ccNextPowerOfTwo(uint32_t(height));
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    try {
        std::vector<uint8_t> zeros(size_t(wide) * size_t(high) * 4);
        pixelFormat_ = format;
        if (!texture->initWithData(zeros.data(), format, wide, high, CGSize{float(width), float(height)}))
            return false;
    } catch (const std::bad_alloc&) {
        logLine(LogLevel::Error, "CCRenderTexture: no memory for a %ux%u texture", wide, high);
        return false;
    }
    GLExt::glGenFramebuffersOES(1, &fbo_);
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, fbo_);
    GLExt::glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                                     texture->name(), 0);
    GLenum status = GLExt::glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES);
    if (status != GL_FRAMEBUFFER_COMPLETE_OES) {
        GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(oldFBO_));
        throw CCException("Render Texture", "Could not attach texture to framebuffer");
    }
    texture->setAliasTexParameters();
    Ref<CCSprite> sprite = CCSprite::spriteWithTexture(texture.get());
    // Plain pointers: the local references end with this method, so addChild below is what keeps
    // the sprite, and through it the texture, alive.
    texture_ = texture.get();
    sprite_ = sprite.get();
    sprite_->setScaleY(-1);
    addChild(sprite_);
    // The content is already multiplied by alpha, so the source factor is GL_ONE; GL_SRC_ALPHA
    // would apply alpha twice.
    sprite_->setBlendFunc({GL_ONE, GL_ONE_MINUS_SRC_ALPHA});
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(oldFBO_));
    return true;
}

bool CCRenderTexture::begin() {
    // A second begin would save this texture's own framebuffer in oldFBO_, and end could then no
    // longer restore the caller's.
    if (begun_) {
        logLine(LogLevel::Warning, "CCRenderTexture: begin refused, this texture is already begun");
        return false;
    }
    glPushMatrix();
    CGSize texSize = texture_->contentSizeInPixels();
    CGSize size = CCDirector::sharedDirector()->displaySizeInPixels();
    float widthRatio = size.width / texSize.width;
    float heightRatio = size.height / texSize.height;
    // Scales the current matrix by the two ratios to make up for the viewport set next. With a
    // display 480 wide and a texture 128 wide the ratio is 3.75, so x = 128 becomes 480 and, under
    // a projection spanning the display, lands on the texture's right edge: one unit stays one
    // pixel.
    glOrthof(-1.0f / widthRatio, 1.0f / widthRatio, -1.0f / heightRatio, 1.0f / heightRatio, -1, 1);
    glViewport(0, 0, GLsizei(texSize.width), GLsizei(texSize.height));
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFBO_);
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, fbo_);
    // What is drawn from here on changes the texture's pixels.
    if (texture_) ccTextureContentChanged(texture_->name());
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    begun_ = true;
    return true;
}

bool CCRenderTexture::beginWithClear(float r, float g, float b, float a) {
    if (!begin()) return false;
    GLfloat clearColor[4];
    // The clear colour is shared GL state, so it is read first and put back after the clear.
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glClearColor(r, g, b, a);
    ccClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    return true;
}

void CCRenderTexture::end() {
    if (!begun_) {
        logLine(LogLevel::Warning, "CCRenderTexture: end without begin ignored");
        return;
    }
    begun_ = false;
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(oldFBO_));
    glPopMatrix();
    CGSize size = CCDirector::sharedDirector()->displaySizeInPixels();
    glViewport(0, 0, GLsizei(size.width), GLsizei(size.height));
}

void CCRenderTexture::clear(float r, float g, float b, float a) {
    if (beginWithClear(r, g, b, a)) end();
}

std::optional<Image> CCRenderTexture::getUIImageFromBuffer() {
    PELLO_ASSERT(pixelFormat_ == CCTextureFormat::RGBA8888, kCCRenderTextureSource,
                 "only RGBA8888 can be saved as image");
    // begin below would be refused during an open pass, yet the end after it would close the
    // caller's pass.
    if (begun_) {
        logLine(LogLevel::Warning, "CCRenderTexture: no read-back between begin and end");
        return std::nullopt;
    }
    const size_t tx = size_t(texture_->contentSizeInPixels().width);
    const size_t ty = size_t(texture_->contentSizeInPixels().height);
    const size_t row = tx * 4;
    Image image;
    image.width = uint32_t(tx);
    image.height = uint32_t(ty);
    image.alpha = ImageAlpha::PremultipliedLast;
    std::vector<uint8_t> read;
    try {
        read.resize(row * ty);
        image.pixels.resize(row * ty);
    } catch (const std::bad_alloc&) {
        logLine(LogLevel::Error, "CCRenderTexture: no memory to read %zux%zu pixels back", tx, ty);
        return std::nullopt;
    }
    // glReadPixels reads from the bound framebuffer, so the read sits in a pass of its own. Both
    // buffers are allocated before it, so running out of memory cannot leave the pass open.
    begin();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLsizei(tx), GLsizei(ty), GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    end();
    // GL rows come bottom first.
    for (size_t i = 0; i < ty; ++i)
        std::memcpy(&image.pixels[(ty - 1 - i) * row], &read[i * row], row);
    return image;
}

std::optional<std::vector<uint8_t>> CCRenderTexture::getUIImageAsDataFromBuffer(int format) {
    std::optional<Image> image = getUIImageFromBuffer();
    if (!image) return std::nullopt;
    if (format == kCCImageFormatRawData) return std::move(image->pixels);
    // A translucent pixel would come back darker from a file read as straight colour.
    PixelPacking::unpremultiply(image->pixels.data(), image->pixels.size() / 4);
    if (format == kCCImageFormatPNG)
        return ImageDecoder::encodePng(image->pixels.data(), image->width, image->height);
    return JpegEncoder::encode(image->pixels.data(), image->width, image->height, 100);
}

std::string CCRenderTexture::savePath(const std::string& name, bool toCaches) {
    if (name.empty()) return {};
    if (name[0] == '/') return name;
    // A relative name stays inside its folder.
    size_t start = 0;
    // Checks the name part by part between slashes: "a/../b" is refused, while "a..b" passes
    // because just a whole part equal to ".." counts. After a trailing slash start equals the
    // size, which substr accepts, giving an empty part.
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") return {};
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return Paths::join(toCaches ? Paths::caches() : Paths::documents(), name);
}

bool CCRenderTexture::saveBuffer(const std::string& name, int format) {
    return saveBuffer(name, format, false);
}

bool CCRenderTexture::saveBuffer(const std::string& name, int format, bool toCaches) {
    // The name is settled first, so a refused one costs no read-back.
    std::string path = savePath(name, toCaches);
    if (path.empty()) {
        logLine(LogLevel::Error, "CCRenderTexture: refused the save name \"%s\"", name.c_str());
        return false;
    }
    std::optional<std::vector<uint8_t>> data = getUIImageAsDataFromBuffer(format);
    if (!data) return false;
    // A name such as "shots/a.png" needs its folder to exist before the write.
    Paths::createDirectories(Paths::deletingLastPathComponent(path));
    if (!FileUtils::writeFileAtomically(path, data->data(), data->size())) {
        logLine(LogLevel::Error, "CCRenderTexture: could not write \"%s\"", path.c_str());
        return false;
    }
    return true;
}
