// The off-screen surface renders for real through Mesa; frames read back and save as PNG.
#include "platform/window/GLContext.h"
#include "platform/window/GLExtensions.h"
#include "platform/window/Screenshot.h"
#include "support/OffscreenFramebuffer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace GLExt;

using Framebuffer = OffscreenFramebuffer;

// Draws with real OpenGL ES 1.1 calls into a 64 by 32 off-screen surface and checks the pixels
// read back. The fixture creates the surface, then a context on it, then makes that context
// current, which every GL call in the tests depends on. Tests that draw bind a Framebuffer on the
// surface first, and Screenshot turns the result into RGB bytes or a PNG. The extension list test
// works on plain strings and needs no context.
class HeadlessSurfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        surface = GLSurface::createHeadless(64, 32, &error);
        // A failed ASSERT in SetUp makes the framework skip the test body, so no test draws
        // without a context.
        ASSERT_TRUE(surface) << error;
        context = GLContext::create(surface.get());
        ASSERT_TRUE(context);
        ASSERT_TRUE(GLContext::setCurrentContext(context));
    }
    void TearDown() override {
        // The context is released as the current one before its reference is dropped, and the
        // surface it was made on goes last, with the fixture.
        GLContext::setCurrentContext(nullptr);
        context = nullptr;
    }
    std::unique_ptr<GLSurface> surface;
    Ref<GLContext> context;
};

TEST_F(HeadlessSurfaceTest, ContextIsOpenGLES11WithTheFramebufferExtension) {
    std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_NE(version.find("OpenGL ES-CM 1.1"), std::string::npos) << version;
    EXPECT_TRUE(GLExtensions::has("GL_OES_framebuffer_object"));
    // This name is only the beginning of the one above, so it must not count as present.
    EXPECT_FALSE(GLExtensions::has("GL_OES_framebuffer"));
    EXPECT_TRUE(GLExtensions::isLoaded());
    EXPECT_EQ(GLContext::currentContext(), context.get());
}

TEST_F(HeadlessSurfaceTest, ClearedFrameReadsBackInEitherColourFormat) {
    for (GLenum format : {GLenum(GL_RGB565_OES), GLenum(GL_RGBA8_OES)}) {
        Framebuffer fb(surface.get(), format);
        ASSERT_TRUE(fb.ok);
        // A surface may answer a 16-bit request with RGBA8. The colours used are fully on or off,
        // which both formats hold exactly, so the same byte checks fit either.
        EXPECT_TRUE(surface->colorFormat() == format || surface->colorFormat() == GL_RGBA8_OES);
        ASSERT_EQ(glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES), GLenum(GL_FRAMEBUFFER_COMPLETE_OES));
        glViewport(0, 0, 64, 32);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // A green square in the top right quarter.
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit per pixel with the origin at the bottom left, so the square covers x 32 to 64
        // and y 16 to 32.
        glOrthof(0, 64, 0, 32, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        const GLfloat square[] = {32, 16, 64, 16, 32, 32, 64, 32};
        glColor4f(0, 1, 0, 1);
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, square);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        glDisableClientState(GL_VERTEX_ARRAY);
        EXPECT_TRUE(surface->present(fb.framebuffer));

        std::vector<uint8_t> rgb = Screenshot::readRGB(64, 32);
        ASSERT_EQ(rgb.size(), 64u * 32 * 3);
        // Top row first: the top right pixel is green, the bottom left red.
        const uint8_t* topRight = &rgb[(0 * 64 + 63) * 3];
        const uint8_t* bottomLeft = &rgb[(31 * 64 + 0) * 3];
        EXPECT_EQ(topRight[0], 0);
        EXPECT_EQ(topRight[1], 255);
        EXPECT_EQ(bottomLeft[0], 255);
        EXPECT_EQ(bottomLeft[1], 0);
    }
    // One frame presented for each of the two formats.
    EXPECT_EQ(surface->presentedFrames(), 2u);
}

TEST_F(HeadlessSurfaceTest, ScreenshotIsAnRGBPngOfTheFrameSize) {
    Framebuffer fb(surface.get(), GL_RGBA8_OES);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    TemporaryFolder folder("shot");
    const std::filesystem::path path = folder.file("shot.png");
    std::string error;
    ASSERT_TRUE(Screenshot::writePNG(path.string(), 64, 32, Screenshot::readRGB(64, 32), &error)) << error;
    int w = 0, h = 0, channels = 0;
    ASSERT_TRUE(Screenshot::readPNGSize(path.string(), &w, &h, &channels));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(channels, 3);
    std::filesystem::remove(path);

    EXPECT_FALSE(
        Screenshot::writePNG("/nonexistent-folder/x.png", 64, 32, Screenshot::readRGB(64, 32), &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    // Here the folder exists, so the refusal comes from the pixels: none were given where 64 * 32
    // * 3 are needed.
    EXPECT_FALSE(Screenshot::writePNG(path.string(), 64, 32, {}, &error));
}

TEST(GLExtensionListTest, MatchesWholeWordsOnly) {
    const std::string list = "GL_OES_framebuffer_object GL_EXT_discard_framebuffer GL_OES_point_sprite";
    EXPECT_TRUE(GLExtensions::listContains(list, "GL_OES_framebuffer_object"));
    EXPECT_TRUE(GLExtensions::listContains(list, "GL_OES_point_sprite"));
    EXPECT_FALSE(GLExtensions::listContains(list, "GL_OES_framebuffer"));
    EXPECT_FALSE(GLExtensions::listContains(list, "GL_OES_point"));
    // A plain text search finds an empty name in any list, so this case needs its own refusal.
    EXPECT_FALSE(GLExtensions::listContains(list, ""));
    EXPECT_FALSE(GLExtensions::listContains("", "GL_OES_point_sprite"));
}
