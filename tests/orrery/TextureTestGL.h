#pragma once
// A current OpenGL ES 1.1 context on an off-screen surface with a framebuffer of the given size,
// a 2D projection (one unit a pixel, origin bottom left) and the engine's default drawing state,
// plus a temporary bundle folder for files. Engine caches are dropped afterwards.
#include "foundation/objects/AutoreleasePool.h"
#include "foundation/storage/Paths.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/ccTypes.h"
#include "orrery/textures/CCTextureCache.h"
#include "platform/media/ImageDecoder.h"
#include "platform/window/GLContext.h"
#include "platform/window/GLExtensions.h"
#include "platform/window/Screenshot.h"
#include "support/OffscreenFramebuffer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class TextureGLTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 256;

    void SetUp() override {
        ASSERT_TRUE(surface()) << "no off-screen surface";
        context_ = GLContext::create(surface());
        ASSERT_TRUE(context_);
        ASSERT_TRUE(GLContext::setCurrentContext(context_));
        framebuffer_ = std::make_unique<OffscreenFramebuffer>(surface(), GL_RGBA8_OES);
        ASSERT_TRUE(framebuffer_->ok);
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(0, kWidth, 0, kHeight, -1024, 1024);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
        bundleFolder_ = std::make_unique<TemporaryFolder>("textures");
        bundle_ = bundleFolder_->root();
        Paths::setBundle(bundle_.string());
    }

    void TearDown() override {
        // Objects handed to the pool during the test go while their GL context is still current:
        // a texture released later would delete a name of whatever context is current then.
        AutoreleasePool::drainCurrent();
        CCAnimationCache::purgeSharedAnimationCache();
        CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        CCTextureCache::purgeSharedTextureCache();
        CCTexture2D::setDefaultAlphaPixelFormat(CCTextureFormat::RGBA8888);
        framebuffer_.reset();
        CCConfiguration::purgeSharedConfiguration();
        GLContext::setCurrentContext(nullptr);
        context_ = nullptr;
        bundleFolder_.reset();
    }

    // A file in the bundle folder; answers its full path.
    std::string writeBundleFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        return bundleFolder_->write(name, bytes);
    }

    // A PNG in the bundle of the given size; every pixel is `rgba` unless a painter is given.
    std::string writePng(const std::string& name, uint32_t width, uint32_t height,
                         std::array<uint8_t, 4> rgba, bool withAlpha = true) {
        std::vector<uint8_t> pixels(std::size_t(width) * height * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            std::copy(rgba.begin(), rgba.end(), pixels.begin() + long(i));
        return writeBundleFile(name, *ImageDecoder::encodePng(pixels.data(), width, height, withAlpha));
    }

    void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    std::array<int, 4> pixel(int x, int y) {
        uint8_t rgba[4];
        Screenshot::readPixel(x, y, rgba);
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    void saveScreenshot(const std::string& name) {
        std::filesystem::path folder = std::filesystem::path(PELLO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        Screenshot::writePNG((folder / name).string(), kWidth, kHeight, Screenshot::readRGB(kWidth, kHeight));
    }

    // One surface for the whole program (making one is slow); each test has its own context.
    static GLSurface* surface() {
        static std::unique_ptr<GLSurface> shared = [] {
            std::string error;
            auto made = GLSurface::createHeadless(kWidth, kHeight, &error);
            if (!made) ADD_FAILURE() << error;
            return made;
        }();
        return shared.get();
    }

    std::unique_ptr<TemporaryFolder> bundleFolder_;
    std::filesystem::path bundle_; // the folder's root
    Ref<GLContext> context_;
    std::unique_ptr<OffscreenFramebuffer> framebuffer_;
};
