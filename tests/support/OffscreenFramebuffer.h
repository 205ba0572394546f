#pragma once
// A framebuffer object whose colour buffer is a renderbuffer with the surface's storage, left
// bound for drawing. Its context must be current when it is made and when it goes.
#include "platform/window/GLExtensions.h"
#include "platform/window/GLSurface.h"

struct OffscreenFramebuffer {
    GLuint framebuffer = 0, renderbuffer = 0;
    // Whether the surface gave the colour buffer its storage.
    bool ok = false;

    OffscreenFramebuffer(GLSurface* surface, GLenum format) {
        using namespace GLExt;
        glGenFramebuffersOES(1, &framebuffer);
        glGenRenderbuffersOES(1, &renderbuffer);
        glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
        glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
        glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES,
                                     renderbuffer);
        ok = surface->allocateColorStorage(renderbuffer, format);
    }
    ~OffscreenFramebuffer() {
        GLExt::glDeleteFramebuffersOES(1, &framebuffer);
        GLExt::glDeleteRenderbuffersOES(1, &renderbuffer);
    }
    OffscreenFramebuffer(const OffscreenFramebuffer&) = delete;
    OffscreenFramebuffer& operator=(const OffscreenFramebuffer&) = delete;
};
