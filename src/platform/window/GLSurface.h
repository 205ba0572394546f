#pragma once
// The drawable behind the GL view: an SDL window, or an off-screen surface for headless runs. It
// makes OpenGL ES 1.1 contexts, gives the colour buffer of the view's framebuffer its storage and
// presents it. Every drawing really goes through Mesa; headless frames stay in a framebuffer
// object that tests read back.
#include "foundation/Geometry.h"
#include "platform/system/Device.h"
#include "platform/window/TouchTracker.h"

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <memory>
#include <string>

class GLSurface {
  public:
    virtual ~GLSurface() = default;

    // An off-screen surface of the given pixel size (EGL surfaceless platform). Nothing, with
    // `error` set, when no ES 1.1 context can be made.
    static std::unique_ptr<GLSurface> createHeadless(int pixelWidth, int pixelHeight, std::string* error);
    // The same with a size in points of its own: a frame smaller than the points holds only the
    // corner of the picture that fits (the drawing is not scaled), for runs where nothing looks
    // at the picture and each frame should cost little.
    static std::unique_ptr<GLSurface> createHeadless(int pixelWidth, int pixelHeight, CGSize points,
                                                     std::string* error);
    // Starts opening the off-screen display (loading the driver and its compiler, most of the
    // time a first context takes) on a thread of its own, so that the program's other start-up
    // work overlaps it; a headless surface made later waits for it. Once per process; sanitizer
    // builds open it when first needed.
    static void prepareHeadlessInBackground();
    // A window of the given size in points, `scale` pixels to a point (SDL, ES 1.1 context through
    // EGL). Nothing, with `error` set, when there is no display or no context.
    // `pixels`, when not zero, is the window's size in place of points times scale: touches still
    // map the whole window onto the points, and the window shows the corner of the picture that
    // its frame holds.
    static std::unique_ptr<GLSurface> createWindow(const std::string& title, CGSize points, float scale,
                                                   std::string* error, CGSize pixels = {});
    // A program's surface: the device's screen turned to landscape, off-screen when `headless`,
    // else a window titled `title`. Nothing, with `error` set to a message for the user (which
    // suggests drawing off-screen when there is no display), when it cannot be made. `framePixels`,
    // when not zero, is the frame's size in pixels in place of the device's (see createHeadless):
    // the game keeps the device's points, layout and touches.
    static std::unique_ptr<GLSurface> createForProgram(const std::string& title, const DeviceProfile& device,
                                                       bool headless, std::string* error,
                                                       CGSize framePixels = {});

    virtual bool isHeadless() const = 0;
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    CGSize sizeInPoints() const { return points_; }

    // Context handles for GLContext. `share` shares objects when given.
    virtual void* createContext(void* share) = 0;
    virtual void destroyContext(void* context) = 0;
    // Null makes no context current.
    virtual bool makeCurrent(void* context) = 0;
    virtual void* procAddress(const char* name) const = 0;

    // Gives storage to the colour buffer of the bound framebuffer; the colour renderbuffer is
    // bound. A refused 16-bit format falls back to 32 bits. Answers false when nothing works.
    virtual bool allocateColorStorage(GLuint renderbuffer, GLenum internalFormat) = 0;
    // The colour format the storage got.
    GLenum colorFormat() const { return colorFormat_; }
    // Shows what `framebuffer` holds. Its contents stay readable afterwards.
    virtual bool present(GLuint framebuffer) = 0;
    unsigned presentedFrames() const { return presentedFrames_; }

    // Window events: touches go to touches().view(), lifecycle to the listener.
    class Listener {
      public:
        virtual ~Listener() = default;
        virtual void surfaceFocusChanged(bool focused) {}
        virtual void surfaceMinimizedChanged(bool minimized) {}
        virtual void surfaceCloseRequested() {}
    };
    void setListener(Listener* listener) { listener_ = listener; }
    virtual void pollEvents() {}
    TouchTracker& touches() { return touches_; }
    // Whether the display may blank or lock while the surface is shown (a window only).
    virtual void setScreenSaverEnabled(bool) {}

  protected:
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    CGSize points_;
    GLenum colorFormat_ = 0;
    unsigned presentedFrames_ = 0;
    Listener* listener_ = nullptr;
    TouchTracker touches_;
};
