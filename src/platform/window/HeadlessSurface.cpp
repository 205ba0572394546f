#define EGL_NO_X11
#include "platform/window/HeadlessSurface.h"

#include "platform/window/GLExtensions.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>
#include <future>
#include <mutex>

namespace {
struct EGLState {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    std::string error;
    // Fences to bound the frames in flight; null where the display has none.
    PFNEGLCREATESYNCKHRPROC createSync = nullptr;
    PFNEGLCLIENTWAITSYNCKHRPROC clientWaitSync = nullptr;
    PFNEGLDESTROYSYNCKHRPROC destroySync = nullptr;
};

// One display for the process: Mesa's surfaceless platform needs no window system.
const EGLState& eglState() {
    static EGLState state = [] {
        EGLState s;
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay)
            s.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (s.display == EGL_NO_DISPLAY) {
            s.error = "no EGL surfaceless display";
            return s;
        }
        EGLint major = 0, minor = 0;
        if (!eglInitialize(s.display, &major, &minor)) {
            s.error = "eglInitialize failed";
            s.display = EGL_NO_DISPLAY;
            return s;
        }
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint attributes[] = {EGL_RENDERABLE_TYPE,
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
        EGLint count = 0;
        if (!eglChooseConfig(s.display, attributes, &s.config, 1, &count) || count < 1) {
            s.error = "no EGL configuration for OpenGL ES 1";
            s.display = EGL_NO_DISPLAY;
            return s;
        }
        const char* extensions = eglQueryString(s.display, EGL_EXTENSIONS);
        if (extensions && std::strstr(extensions, "EGL_KHR_fence_sync")) {
            s.createSync = reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR"));
            s.clientWaitSync =
                reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR"));
            s.destroySync =
                reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR"));
            if (!s.clientWaitSync || !s.destroySync) s.createSync = nullptr;
        }
        return s;
    }();
    return state;
}

void* lookup(const char* name) {
    return reinterpret_cast<void*>(eglGetProcAddress(name));
}
} // namespace

void GLSurface::prepareHeadlessInBackground() {
#if !defined(__SANITIZE_ADDRESS__)
    // Joined at exit, should the program end before it needs the display.
    static std::future<void> preparing;
    static std::once_flag once;
    std::call_once(once, [] { preparing = std::async(std::launch::async, [] { eglState(); }); });
#endif
    // The leak checker's thread tracer misreads the dynamic TLS the driver sets up from another
    // thread and crashes at exit: sanitizer builds open the display when they first need it.
}

std::unique_ptr<GLSurface> GLSurface::createHeadless(int pixelWidth, int pixelHeight, std::string* error) {
    return createHeadless(pixelWidth, pixelHeight, {float(pixelWidth), float(pixelHeight)}, error);
}

std::unique_ptr<GLSurface> GLSurface::createHeadless(int pixelWidth, int pixelHeight, CGSize points,
                                                     std::string* error) {
    if (!HeadlessSurface::available(error)) return nullptr;
    return std::make_unique<HeadlessSurface>(pixelWidth, pixelHeight, points);
}

HeadlessSurface::HeadlessSurface(int pixelWidth, int pixelHeight, CGSize points) {
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    points_ = points;
}

bool HeadlessSurface::available(std::string* error) {
    const EGLState& s = eglState();
    if (s.display == EGL_NO_DISPLAY && error) *error = s.error;
    return s.display != EGL_NO_DISPLAY;
}

void* HeadlessSurface::createContext(void* share) {
    const EGLState& s = eglState();
    if (s.display == EGL_NO_DISPLAY) return nullptr;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLContext context = eglCreateContext(
        s.display, s.config, share ? static_cast<EGLContext>(share) : EGL_NO_CONTEXT, attributes);
    return context == EGL_NO_CONTEXT ? nullptr : context;
}

void HeadlessSurface::destroyContext(void* context) {
    if (context) eglDestroyContext(eglState().display, static_cast<EGLContext>(context));
}

bool HeadlessSurface::makeCurrent(void* context) {
    const EGLState& s = eglState();
    if (!eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                        context ? static_cast<EGLContext>(context) : EGL_NO_CONTEXT))
        return false;
    if (context && !GLExtensions::isLoaded()) GLExtensions::load(lookup);
    return true;
}

void* HeadlessSurface::procAddress(const char* name) const {
    return lookup(name);
}

bool HeadlessSurface::allocateColorStorage(GLuint renderbuffer, GLenum internalFormat) {
    while (glGetError() != GL_NO_ERROR) {
    }
    GLExt::glRenderbufferStorageOES(GL_RENDERBUFFER_OES, internalFormat, pixelWidth_, pixelHeight_);
    // Only a refused format counts here; other incompleteness (a depth buffer of the old size) is
    // the renderer's to find.
    bool ok = glGetError() == GL_NO_ERROR &&
              GLExt::glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_UNSUPPORTED_OES;
    if (!ok && internalFormat != GL_RGBA8_OES) {
        // The system may refuse 16-bit colour: take what it gives.
        internalFormat = GL_RGBA8_OES;
        GLExt::glRenderbufferStorageOES(GL_RENDERBUFFER_OES, internalFormat, pixelWidth_, pixelHeight_);
        ok = glGetError() == GL_NO_ERROR;
    }
    if (ok) colorFormat_ = internalFormat;
    return ok;
}

HeadlessSurface::~HeadlessSurface() {
    const EGLState& s = eglState();
    if (frameInFlight_ && s.destroySync) s.destroySync(s.display, static_cast<EGLSyncKHR>(frameInFlight_));
}

// A display keeps at most one frame waiting behind the one it shows. Without that bound llvmpipe
// queues frame after frame while the game runs ahead, and one later frame pays for all of them
// at once (a 100 ms frame when the run's picture turns costly). Waiting for the previous frame
// rather than this one keeps the game's next frame overlapping the rasteriser's work.
bool HeadlessSurface::present(GLuint framebuffer) {
    const EGLState& s = eglState();
    if (s.createSync) {
        EGLSyncKHR fence = s.createSync(s.display, EGL_SYNC_FENCE_KHR, nullptr);
        glFlush();
        if (frameInFlight_) {
            auto previous = static_cast<EGLSyncKHR>(frameInFlight_);
            s.clientWaitSync(s.display, previous, 0, EGL_FOREVER_KHR);
            s.destroySync(s.display, previous);
        }
        frameInFlight_ = fence == EGL_NO_SYNC_KHR ? nullptr : fence;
        if (!frameInFlight_) glFinish();
    } else {
        glFinish();
    }
    ++presentedFrames_;
    return true;
}
