#pragma once
// The view the engine draws into: its drawable is a GL surface (window or off-screen), its
// renderer holds the context and the framebuffers, and it hands every touch to its touch
// delegate (the engine's touch dispatcher, installed by the director).
#include "orrery/director/ES1Renderer.h"
#include "orrery/touch/EAGLTouchDelegate.h"
#include "platform/views/UIView.h"

#include <string>

class GLContext;
class GLSurface;

inline constexpr const char* kEAGLColorFormatRGB565 = "EAGLColorFormat565";
inline constexpr const char* kEAGLColorFormatRGBA8 = "EAGLColorFormatRGBA8";

class EAGLView : public UIView {
  public:
    // The drawable that views are made on (the window, or the headless surface); not held.
    static void setMainSurface(GLSurface* surface);
    static GLSurface* mainSurface();

    // Views released when the current event ends unless held; nothing when the surface cannot be
    // set up. The defaults: 16-bit colour, no depth buffer, no retained backing, no shared context,
    // no multisampling.
    static Ref<EAGLView> viewWithFrame(CGRect frame);
    static Ref<EAGLView> viewWithFrame(CGRect frame, const std::string& format);
    static Ref<EAGLView> viewWithFrame(CGRect frame, const std::string& format, GLuint depth);
    static Ref<EAGLView> viewWithFrame(CGRect frame, const std::string& format, GLuint depth, bool retained,
                                       GLContext* sharegroup, bool multisampling, unsigned samples);
    // The same on a given surface, owned by the caller.
    static Ref<EAGLView> create(GLSurface* surface, CGRect frame,
                                const std::string& format = kEAGLColorFormatRGB565, GLuint depth = 0,
                                bool retained = false, GLContext* sharegroup = nullptr,
                                bool multisampling = false, unsigned samples = 0);
    ~EAGLView() override;

    void layoutSubviews() override;
    // Presents the frame (the director's last step).
    void swapBuffers();

    // "EAGLColorFormat565" -> RGB565, anything else -> RGBA8.
    static GLenum convertPixelFormat(const std::string& format);
    CGPoint convertPointFromViewToSurface(CGPoint point) const;
    CGRect convertRectFromViewToSurface(CGRect rect) const;

    const std::string& pixelFormat() const { return pixelformat_; }
    GLuint depthFormat() const { return depthFormat_; }
    CGSize surfaceSize() const { return size_; }
    GLContext* context() const { return context_; }
    ES1Renderer* renderer() const { return renderer_.get(); }
    GLSurface* surface() const { return surface_; }
    bool multiSampling() const { return multiSampling_; }
    void setMultiSampling(bool multiSampling) { multiSampling_ = multiSampling; }

    // Not held.
    EAGLTouchDelegate* touchDelegate() const { return touchDelegate_; }
    void setTouchDelegate(EAGLTouchDelegate* delegate) { touchDelegate_ = delegate; }

    bool respondsToContentScaleFactor() const override { return true; }

    void touchesBegan(const TouchSet& touches, UIEvent* event) override;
    void touchesMoved(const TouchSet& touches, UIEvent* event) override;
    void touchesEnded(const TouchSet& touches, UIEvent* event) override;
    void touchesCancelled(const TouchSet& touches, UIEvent* event) override;

  private:
    EAGLView(GLSurface* surface, CGRect frame) : UIView(frame), surface_(surface) {}
    bool setupSurfaceWithSharegroup(GLContext* sharegroup);

    Ref<ES1Renderer> renderer_;
    GLContext* context_ = nullptr;
    std::string pixelformat_;
    GLuint depthFormat_ = 0;
    bool preserveBackbuffer_ = false;
    CGSize size_;
    bool discardFramebufferSupported_ = false;
    EAGLTouchDelegate* touchDelegate_ = nullptr;
    bool multiSampling_ = false;
    unsigned requestedSamples_ = 0;
    GLSurface* surface_;
};
