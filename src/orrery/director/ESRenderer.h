#pragma once
// What the GL view asks of its renderer: the context, the framebuffers and their sizing.
#include "foundation/Geometry.h"

#include <GLES/gl.h>

class GLContext;
class GLSurface;

class ESRenderer {
  public:
    virtual ~ESRenderer() = default;
    // Sizes the buffers from the drawable; false when a framebuffer is not complete.
    virtual bool resizeFromLayer(GLSurface* layer) = 0;
    virtual GLContext* context() const = 0;
    virtual CGSize backingSize() const = 0;
    virtual GLuint colorRenderBuffer() const = 0;
    virtual GLuint defaultFrameBuffer() const = 0;
    virtual GLuint msaaFrameBuffer() const = 0;
    virtual GLuint msaaColorBuffer() const = 0;
};
