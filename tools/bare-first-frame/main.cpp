// bare-first-frame: makes the off-screen OpenGL ES 1.1 context the game makes (EGL's surfaceless
// Mesa platform, a 1024 x 768 RGB565 colour renderbuffer in a framebuffer object), clears it once
// and waits for the clear to finish. With PELLO_STARTUP_TRACE set it appends "first-frame SECONDS"
// (wall clock) to that file, as the game does at its first frame.
// With --picture it also shows a picture the size of the game's launch image, as the least program
// that shows one would: it uploads a 1024 x 1024 RGBA texture (made in memory, not decoded) and
// draws it over the whole surface in one blended, linearly sampled quad. That first textured draw
// is where llvmpipe builds its drawing code, which no program showing a picture can skip.
#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <GLES/glext.h>

#include <sys/time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
// Times the least work needed to get a first frame out of EGL and OpenGL ES. Control runs straight
// down main: option, display, context, framebuffer, clear, optional picture, glFinish, then the
// time stamp, and a failed check on the way prints a message and returns 1. drawPicture relies on
// main having made the context current, bound the framebuffer and set the viewport, and it leaves
// its texture and GL state behind, since the context is destroyed soon after.
void drawPicture() {
    constexpr int side = 1024;
    std::vector<unsigned char> pixels(std::size_t(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Four bytes a pixel, row after row: x = 2, y = 1 gives (1024 + 2) * 4 = 4104.
            unsigned char* p = &pixels[(std::size_t(y) * side + x) * 4];
            // The casts keep the low eight bits, so the pattern repeats every 256 pixels: x = 300
            // stores 44.
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>(x ^ y);
            p[3] = 255;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter wants mipmaps; with only level 0 uploaded the texture would be
    // incomplete and not be applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // Blending for premultiplied colours. With alpha 255 the destination's factor is 0, so the
    // picture replaces the clear colour though blending still runs.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one pixel, with the origin at the bottom left.
    glOrthof(0, 1024, 0, 768, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Strip order: bottom left, bottom right, top left, top right.
    const GLfloat corners[] = {0, 0, 1024, 0, 0, 768, 1024, 768};
    // 768 / 1024 = 0.75, so the first 768 rows are drawn one texel to a pixel, row 0 at the top,
    // and the last 256 are not shown.
    const GLfloat coordinates[] = {0, 0.75f, 1, 0.75f, 0, 0, 1, 0};
    GLubyte colours[16];
    // White leaves the texels unchanged under the default modulating texture environment.
    std::memset(colours, 255, sizeof colours);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
    glTexCoordPointer(2, GL_FLOAT, 0, coordinates);
    // The arrays are read from client memory during this call, so they may be locals.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
} // namespace

int main(int argc, char** argv) {
    const bool picture = argc > 1 && std::strcmp(argv[1], "--picture") == 0;
    if (argc > 1 && !picture) {
        std::fprintf(stderr, "usage: bare-first-frame [--picture]\n");
        // Wrong usage returns 2, a failed set-up 1.
        return 2;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    EGLDisplay display = getPlatformDisplay
                             ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                             : EGL_NO_DISPLAY;
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
        std::fprintf(stderr, "bare-first-frame: no EGL surfaceless display\n");
        return 1;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // The surface type must be given: it defaults to window support, which a surfaceless display
    // lacks. The colour sizes are minimums.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES_BIT,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       1,
                                       EGL_GREEN_SIZE,
                                       1,
                                       EGL_BLUE_SIZE,
                                       1,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    // The call also succeeds when nothing matches, so the count is checked too.
    if (eglChooseConfig(display, configAttributes, &config, 1, &count) && count > 0)
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    // No EGL surface is bound; drawing goes to the framebuffer object made below.
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        std::fprintf(stderr, "bare-first-frame: no OpenGL ES 1.1 context\n");
        return 1;
    }
    // Framebuffer objects are an extension in ES 1.1, so their functions are looked up at run
    // time.
    auto genFramebuffers =
        reinterpret_cast<PFNGLGENFRAMEBUFFERSOESPROC>(eglGetProcAddress("glGenFramebuffersOES"));
    auto bindFramebuffer =
        reinterpret_cast<PFNGLBINDFRAMEBUFFEROESPROC>(eglGetProcAddress("glBindFramebufferOES"));
    auto genRenderbuffers =
        reinterpret_cast<PFNGLGENRENDERBUFFERSOESPROC>(eglGetProcAddress("glGenRenderbuffersOES"));
    auto bindRenderbuffer =
        reinterpret_cast<PFNGLBINDRENDERBUFFEROESPROC>(eglGetProcAddress("glBindRenderbufferOES"));
    auto renderbufferStorage =
        reinterpret_cast<PFNGLRENDERBUFFERSTORAGEOESPROC>(eglGetProcAddress("glRenderbufferStorageOES"));
    auto framebufferRenderbuffer = reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFEROESPROC>(
        eglGetProcAddress("glFramebufferRenderbufferOES"));
    if (!genFramebuffers || !bindFramebuffer || !genRenderbuffers || !bindRenderbuffer ||
        !renderbufferStorage || !framebufferRenderbuffer) {
        std::fprintf(stderr, "bare-first-frame: no framebuffer objects\n");
        return 1;
    }
    GLuint framebuffer = 0, colour = 0;
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(GL_FRAMEBUFFER_OES, framebuffer);
    genRenderbuffers(1, &colour);
    bindRenderbuffer(GL_RENDERBUFFER_OES, colour);
    renderbufferStorage(GL_RENDERBUFFER_OES, GL_RGB565_OES, 1024, 768);
    framebufferRenderbuffer(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, colour);
    // Without a surface the context has no size to take its first viewport from, so it is set
    // here.
    glViewport(0, 0, 1024, 768);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (picture) drawPicture();
    // Waits until the drawing is done, so that the time taken below includes it.
    glFinish();

    // An unset or an empty variable both mean no trace.
    if (const char* path = std::getenv("PELLO_STARTUP_TRACE"); path && *path) {
        struct timeval now;
        gettimeofday(&now, nullptr);
        if (FILE* out = std::fopen(path, "a")) {
            // Microseconds are padded to six digits: 12 s and 345 µs print as 12.000345, not
            // 12.345.
            std::fprintf(out, "first-frame %lld.%06ld\n", static_cast<long long>(now.tv_sec),
                         static_cast<long>(now.tv_usec));
            std::fclose(out);
        }
    }
    // A context that is still current is not destroyed until it is released, so it is released
    // first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglTerminate(display);
    return 0;
}
