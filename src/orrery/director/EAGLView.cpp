/*
 * Connects a window surface to the director's OpenGL ES drawing. The factories lead to create,
 * which makes the view and then its renderer; a view whose renderer cannot be made is not handed
 * out. From then on layoutSubviews fits the buffers to the surface and has the director redraw,
 * and swapBuffers puts a finished frame on the surface. Touches go straight on to the delegate.
 */
#include "orrery/director/EAGLView.h"

#include "foundation/Log.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/director/CCDirector.h"
#include "orrery/director/CCGL.h"
#include "platform/system/StartupTrace.h"
#include "platform/window/GLContext.h"
#include "platform/window/GLSurface.h"

using namespace GLExt;

namespace {
// Must be set before viewWithFrame is called: the factories pass it to create, which answers null
// when there is no surface. The pointer is kept as given and not deleted here.
GLSurface* mainSurfaceValue = nullptr;
}

void EAGLView::setMainSurface(GLSurface* surface) {
    mainSurfaceValue = surface;
}
GLSurface* EAGLView::mainSurface() {
    return mainSurfaceValue;
}

Ref<EAGLView> EAGLView::viewWithFrame(CGRect frame) {
    return viewWithFrame(frame, kEAGLColorFormatRGB565, 0);
}

Ref<EAGLView> EAGLView::viewWithFrame(CGRect frame, const std::string& format) {
    return viewWithFrame(frame, format, 0);
}

Ref<EAGLView> EAGLView::viewWithFrame(CGRect frame, const std::string& format, GLuint depth) {
    return viewWithFrame(frame, format, depth, false, nullptr, false, 0);
}

Ref<EAGLView> EAGLView::viewWithFrame(CGRect frame, const std::string& format, GLuint depth, bool retained,
                                      GLContext* sharegroup, bool multisampling, unsigned samples) {
    // The caller's handle holds one count, the pool the other: the view lives to the event's end.
    Ref<EAGLView> view =
        create(mainSurfaceValue, frame, format, depth, retained, sharegroup, multisampling, samples);
    if (view) view->retain()->autorelease();
    return view;
}

Ref<EAGLView> EAGLView::create(GLSurface* surface, CGRect frame, const std::string& format, GLuint depth,
                               bool retained, GLContext* sharegroup, bool multisampling, unsigned samples) {
    if (!surface) return nullptr;
    Ref<EAGLView> view = Ref<EAGLView>::adopt(new EAGLView(surface, frame));
    // These settings must be in place before the set-up call, which reads the format, depth and
    // sample fields to make the renderer.
    view->pixelformat_ = format;
    view->depthFormat_ = depth;
    view->multiSampling_ = multisampling;
    view->requestedSamples_ = samples;
    view->preserveBackbuffer_ = retained;
    if (!view->setupSurfaceWithSharegroup(sharegroup)) return nullptr;
    return view;
}

EAGLView::~EAGLView() = default;

bool EAGLView::setupSurfaceWithSharegroup(GLContext* sharegroup) {
    // The surface shows the framebuffer's colour as it is (opaque, kept after presenting), so only
    // the renderer needs the format.
    renderer_ = ES1Renderer::create(surface_, depthFormat_, convertPixelFormat(pixelformat_), sharegroup,
                                    multiSampling_, requestedSamples_);
    if (!renderer_) return false;
    context_ = renderer_->context();
    // Both are bound before storage is requested, because OpenGL ES renderbuffer storage applies
    // to the bound object. Missing storage is logged, and set-up still answers true.
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, renderer_->defaultFrameBuffer());
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderer_->colorRenderBuffer());
    if (!context_->renderbufferStorageFromDrawable(renderer_->colorRenderBuffer(), renderer_->pixelFormat()))
        orreryLog(LogLevel::Error, "the drawable gave the colour buffer no storage");
    // Asked once here, so that swapBuffers need not query it each frame.
    discardFramebufferSupported_ = CCConfiguration::sharedConfiguration()->supportsDiscardFramebuffer();
    return true;
}

void EAGLView::layoutSubviews() {
    if (!renderer_) return;
    // The size recorded is the one before this resize (so (0, 0) after the first layout); nothing
    // reads it but the two conversions.
    size_ = renderer_->backingSize();
    renderer_->resizeFromLayer(surface_);
    if (CCDirector::hasSharedDirector()) {
        CCDirector* director = CCDirector::sharedDirector();
        // A view the director does not draw into just resizes its own buffers and leaves the
        // projection alone.
        if (director->openGLView() == this) {
            director->reshapeProjection(size_);
            // The layout happens on the main thread: the frame is drawn at once.
            director->drawScene();
        }
    }
}

void EAGLView::swapBuffers() {
    bool multisampling = renderer_->multiSampling();
    // Multisampled drawing lands in a separate framebuffer, which has to be resolved into the
    // default one before that is presented. The resolve must also precede the discard below, or
    // the samples would be gone.
    if (multisampling) {
        glBindFramebufferOES(GL_READ_FRAMEBUFFER_APPLE, renderer_->msaaFrameBuffer());
        glBindFramebufferOES(GL_DRAW_FRAMEBUFFER_APPLE, renderer_->defaultFrameBuffer());
        glResolveMultisampleFramebufferAPPLE();
    }
    // Tells the driver which contents need not be kept, which can save memory traffic. Colour
    // samples are spent after the resolve, and depth matters only while drawing. The colour buffer
    // about to be shown is not among them.
    if (discardFramebufferSupported_) {
        if (multisampling) {
            if (depthFormat_) {
                const GLenum attachments[] = {GL_COLOR_ATTACHMENT0_OES, GL_DEPTH_ATTACHMENT_OES};
                glDiscardFramebufferEXT(GL_READ_FRAMEBUFFER_APPLE, 2, attachments);
            } else {
                const GLenum attachments[] = {GL_COLOR_ATTACHMENT0_OES};
                glDiscardFramebufferEXT(GL_READ_FRAMEBUFFER_APPLE, 1, attachments);
            }
            glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderer_->colorRenderBuffer());
        } else if (depthFormat_) {
            const GLenum attachments[] = {GL_DEPTH_ATTACHMENT_OES};
            glDiscardFramebufferEXT(GL_FRAMEBUFFER_OES, 1, attachments);
        }
    }
    if (!context_->presentRenderbuffer(renderer_->defaultFrameBuffer()))
        orreryLog(LogLevel::Error, "Failed to swap renderbuffer in swapBuffers");
    // The next frame must draw into the multisampled buffer again; the resolve left the draw
    // target on the default one.
    if (multisampling) glBindFramebufferOES(GL_FRAMEBUFFER_OES, renderer_->msaaFrameBuffer());
    if (StartupTrace::enabled()) {
        // Timed when the pixels are there, not when the commands are queued.
        glFinish();
        StartupTrace::mark("first-frame");
    }
}

GLenum EAGLView::convertPixelFormat(const std::string& format) {
    // Any string other than the RGB565 constant selects RGBA8, an unknown one included.
    return format == kEAGLColorFormatRGB565 ? GL_RGB565_OES : GL_RGBA8_OES;
}

// Scales by recorded size over view size. With bounds of 320 x 480 at (0, 0) and a recorded size
// of 640 x 960, (160, 120) becomes (320, 240). The bounds need a width and height other than zero,
// as both are divisors.
CGPoint EAGLView::convertPointFromViewToSurface(CGPoint point) const {
    CGRect b = bounds();
    return {(point.x - b.origin.x) / b.size.width * size_.width,
            (point.y - b.origin.y) / b.size.height * size_.height};
}

CGRect EAGLView::convertRectFromViewToSurface(CGRect rect) const {
    CGRect b = bounds();
    // The size is scaled without the bounds' origin, which shifts positions but not lengths.
    return {convertPointFromViewToSurface(rect.origin),
            {rect.size.width * size_.width / b.size.width, rect.size.height * size_.height / b.size.height}};
}

void EAGLView::touchesBegan(const TouchSet& touches, UIEvent* event) {
    // Without a delegate the touches are dropped; the three methods below do the same.
    if (touchDelegate_) touchDelegate_->touchesBegan(touches, event);
}
void EAGLView::touchesMoved(const TouchSet& touches, UIEvent* event) {
    if (touchDelegate_) touchDelegate_->touchesMoved(touches, event);
}
void EAGLView::touchesEnded(const TouchSet& touches, UIEvent* event) {
    if (touchDelegate_) touchDelegate_->touchesEnded(touches, event);
}
void EAGLView::touchesCancelled(const TouchSet& touches, UIEvent* event) {
    if (touchDelegate_) touchDelegate_->touchesCancelled(touches, event);
}
