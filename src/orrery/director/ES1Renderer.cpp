/*
 * Builds the GL objects a view draws through and keeps them sized to its drawable. Setup takes two
 * steps: create makes the context current and reserves the framebuffers and colour renderbuffer,
 * then resizeFromLayer gives the buffers storage and must succeed before anything is drawn. With
 * multisampling on, drawing goes to a second framebuffer, and the default one is the target to
 * resolve into. The buffer names belong to the context held here, so the destructor deletes them
 * before letting the context go.
 */
#include "orrery/director/ES1Renderer.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "orrery/director/CCConfiguration.h"
#include "orrery/director/CCGL.h"
#include "platform/window/GLContext.h"

#include <algorithm>
#include <cstdio>

using namespace GLExt;

Ref<ES1Renderer> ES1Renderer::create(GLSurface* layer, GLuint depthFormat, GLenum pixelFormat,
                                     GLContext* sharegroup, bool multiSampling, unsigned numberOfSamples) {
    Ref<ES1Renderer> renderer = Ref<ES1Renderer>::adopt(new ES1Renderer());
    if (!renderer->init(layer, depthFormat, pixelFormat, sharegroup, multiSampling, numberOfSamples))
        return nullptr;
    return renderer;
}

bool ES1Renderer::init(GLSurface* layer, GLuint depthFormat, GLenum pixelFormat, GLContext* sharegroup,
                       bool multiSampling, unsigned numberOfSamples) {
    context_ = GLContext::create(layer, sharegroup);
    if (!context_ || !GLContext::setCurrentContext(context_)) {
        // A null context tells the destructor that there are no GL names to delete.
        context_ = nullptr;
        return false;
    }
    depthFormat_ = depthFormat;

    glGenFramebuffersOES(1, &defaultFramebuffer_);
    PELLO_ASSERT(defaultFramebuffer_, kES1RendererSource, "Can't create default frame buffer");
    glGenRenderbuffersOES(1, &colorRenderbuffer_);
    PELLO_ASSERT(colorRenderbuffer_, kES1RendererSource, "Can't create default render buffer");
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, defaultFramebuffer_);
    // A generated name becomes a renderbuffer object only once bound, so the bind must precede the
    // attachment. The attachment refers to the object, which lets resizeFromLayer supply or
    // replace the storage later without attaching again.
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, colorRenderbuffer_);
    glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES,
                                 colorRenderbuffer_);

    pixelFormat_ = pixelFormat;
    multiSampling_ = multiSampling;
    if (multiSampling_ && !GLExtensions::has("GL_APPLE_framebuffer_multisample")) {
        // Without the multisample extension there is nothing to resolve with: draw directly.
        logLine(LogLevel::Warning, "ES1Renderer: multisampling is not supported here; drawing without it");
        // Cleared so that resizeFromLayer skips the multisample buffers and multiSampling()
        // reports what is in force, not what was asked for.
        multiSampling_ = false;
    }
    if (multiSampling_) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES_APPLE, &maxSamples);
        // The driver's limit caps the request: a limit of 4 turns 8 into 4 and leaves 2 as it is.
        samplesToUse_ = std::min(unsigned(maxSamples), numberOfSamples);
        glGenFramebuffersOES(1, &msaaFramebuffer_);
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, msaaFramebuffer_);
    }
    ccGLCheckError("-[ES1Renderer init]");
    return true;
}

bool ES1Renderer::resizeFromLayer(GLSurface* layer) {
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, defaultFramebuffer_);
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, colorRenderbuffer_);
    GLContext* context = context_.get();
    if (!context->renderbufferStorageFromDrawable(colorRenderbuffer_, pixelFormat_)) {
        logLine(LogLevel::Error, "ES1Renderer: the drawable gave the colour buffer no storage");
    }
    // The drawable may hold the colour in a texture of its own: its size is the backing size.
    backingWidth_ = layer->pixelWidth();
    backingHeight_ = layer->pixelHeight();

    if (multiSampling_) {
        // The multisample colour buffer is made anew on each resize, whereas the depth buffer
        // keeps its name and only has its storage replaced.
        if (msaaColorbuffer_) {
            glDeleteRenderbuffersOES(1, &msaaColorbuffer_);
            msaaColorbuffer_ = 0;
        }
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, msaaFramebuffer_);
        glGenRenderbuffersOES(1, &msaaColorbuffer_);
        glBindRenderbufferOES(GL_RENDERBUFFER_OES, msaaColorbuffer_);
        glRenderbufferStorageMultisampleAPPLE(GL_RENDERBUFFER_OES, GLsizei(samplesToUse_), pixelFormat_,
                                              backingWidth_, backingHeight_);
        glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES,
                                     msaaColorbuffer_);
        if (glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES) != GL_FRAMEBUFFER_COMPLETE_OES) {
            logLine(LogLevel::Error, "Failed to make complete framebuffer object 0x%X",
                    unsigned(glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES)));
            return false;
        }
    }

    // The depth buffer goes to whichever framebuffer is bound at this point: the multisample one
    // when multisampling, otherwise the default one bound at the top.
    if (depthFormat_) {
        if (!depthBuffer_) glGenRenderbuffersOES(1, &depthBuffer_);
        glBindRenderbufferOES(GL_RENDERBUFFER_OES, depthBuffer_);
        // Attachments of one framebuffer must agree in sample count, so depth uses the same
        // samplesToUse_ as the colour buffer.
        if (multiSampling_)
            glRenderbufferStorageMultisampleAPPLE(GL_RENDERBUFFER_OES, GLsizei(samplesToUse_), depthFormat_,
                                                  backingWidth_, backingHeight_);
        else
            glRenderbufferStorageOES(GL_RENDERBUFFER_OES, depthFormat_, backingWidth_, backingHeight_);
        glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES, GL_RENDERBUFFER_OES,
                                     depthBuffer_);
        glBindRenderbufferOES(GL_RENDERBUFFER_OES, colorRenderbuffer_);
    }

    glBindFramebufferOES(GL_FRAMEBUFFER_OES, defaultFramebuffer_);
    GLenum status = glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES);
    if (status != GL_FRAMEBUFFER_COMPLETE_OES) {
        logLine(LogLevel::Error, "Failed to make complete framebuffer object 0x%X", unsigned(status));
        return false;
    }
    // Left bound so that later drawing lands in the multisample buffer; without multisampling the
    // default framebuffer stays bound.
    if (multiSampling_) glBindFramebufferOES(GL_FRAMEBUFFER_OES, msaaFramebuffer_);
    ccGLCheckError("-[ES1Renderer resizeFromLayer]");
    return true;
}

ES1Renderer::~ES1Renderer() {
    if (!context_) return;
    // Buffers belong to this context: make it current to delete them.
    GLContext* previous = GLContext::currentContext();
    if (previous != context_.get()) GLContext::setCurrentContext(context_);
    auto deleteFramebuffer = [](GLuint& name) {
        if (name) glDeleteFramebuffersOES(1, &name);
        name = 0;
    };
    auto deleteRenderbuffer = [](GLuint& name) {
        if (name) glDeleteRenderbuffersOES(1, &name);
        name = 0;
    };
    deleteFramebuffer(defaultFramebuffer_);
    deleteRenderbuffer(colorRenderbuffer_);
    deleteRenderbuffer(depthBuffer_);
    deleteFramebuffer(msaaFramebuffer_);
    deleteRenderbuffer(msaaColorbuffer_);
    // Puts back the caller's context, unless it was this one or there was none; then no context
    // stays current, and the one being released is not left in use.
    if (previous == context_.get() || previous == nullptr)
        GLContext::setCurrentContext(nullptr);
    else
        GLContext::setCurrentContext(previous);
    context_ = nullptr;
}

std::string ES1Renderer::description() const {
    char text[128];
    // The cast keeps the low 32 bits of the address, so on a 64-bit platform this is only a tag
    // for logs.
    std::snprintf(text, sizeof text, "<%s = %08X | size = %ix%i>", "ES1Renderer",
                  unsigned(reinterpret_cast<uintptr_t>(this)), backingWidth_, backingHeight_);
    return text;
}
