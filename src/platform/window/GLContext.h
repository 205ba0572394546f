#pragma once
// An OpenGL ES 1.1 context on a GL surface (the platform's GL context object). The renderer holds
// it; it is destroyed with its last holder. One context is current per thread.
#include "foundation/objects/Ref.h"
#include "platform/window/GLSurface.h"

class GLContext : public Object {
  public:
    // A new context on `surface`, sharing objects with `sharegroup` when given; nothing when the
    // platform refuses. `surface` must outlive the context.
    static Ref<GLContext> create(GLSurface* surface, GLContext* sharegroup = nullptr);
    ~GLContext() override;

    // Makes `context` current on this thread (null: none). Answers false when the platform refuses.
    static bool setCurrentContext(GLContext* context);
    static GLContext* currentContext();

    GLSurface* surface() const { return surface_; }
    // Storage for the bound colour renderbuffer, from the surface.
    bool renderbufferStorageFromDrawable(GLuint renderbuffer, GLenum internalFormat) {
        return surface_->allocateColorStorage(renderbuffer, internalFormat);
    }
    bool presentRenderbuffer(GLuint framebuffer) { return surface_->present(framebuffer); }

  private:
    GLContext(GLSurface* surface, void* handle) : surface_(surface), handle_(handle) {}
    GLSurface* surface_;
    void* handle_;
};
