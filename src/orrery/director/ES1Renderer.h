#pragma once
// Creates the OpenGL ES 1.1 context and the framebuffer objects behind the GL view: the default
// framebuffer with its colour renderbuffer, an optional depth renderbuffer and an optional
// multisample framebuffer resolved into the default one before presenting.
#include "foundation/objects/Ref.h"
#include "orrery/director/ESRenderer.h"

#include <string>

inline constexpr const char* kES1RendererSource = "libs/Orrery/Platforms/iOS/ES1Renderer";

class ES1Renderer : public Object, public ESRenderer {
  public:
    // Nothing when no context can be made current. `pixelFormat` is a GL internal colour format.
    static Ref<ES1Renderer> create(GLSurface* layer, GLuint depthFormat, GLenum pixelFormat,
                                   GLContext* sharegroup, bool multiSampling, unsigned numberOfSamples);
    ~ES1Renderer() override;

    bool resizeFromLayer(GLSurface* layer) override;
    GLContext* context() const override { return context_.get(); }
    CGSize backingSize() const override { return {float(backingWidth_), float(backingHeight_)}; }
    GLuint colorRenderBuffer() const override { return colorRenderbuffer_; }
    GLuint defaultFrameBuffer() const override { return defaultFramebuffer_; }
    GLuint msaaFrameBuffer() const override { return msaaFramebuffer_; }
    GLuint msaaColorBuffer() const override { return msaaColorbuffer_; }
    GLuint depthBuffer() const { return depthBuffer_; }
    GLuint depthFormat() const { return depthFormat_; }
    GLenum pixelFormat() const { return pixelFormat_; }
    bool multiSampling() const { return multiSampling_; }
    unsigned samplesToUse() const { return samplesToUse_; }

    std::string description() const override;

  private:
    ES1Renderer() = default;
    bool init(GLSurface* layer, GLuint depthFormat, GLenum pixelFormat, GLContext* sharegroup,
              bool multiSampling, unsigned numberOfSamples);

    int backingWidth_ = 0;
    int backingHeight_ = 0;
    unsigned samplesToUse_ = 0;
    bool multiSampling_ = false;
    GLuint depthFormat_ = 0;
    GLenum pixelFormat_ = 0;
    GLuint defaultFramebuffer_ = 0;
    GLuint colorRenderbuffer_ = 0;
    GLuint depthBuffer_ = 0;
    GLuint msaaFramebuffer_ = 0;
    GLuint msaaColorbuffer_ = 0;
    Ref<GLContext> context_;
};
