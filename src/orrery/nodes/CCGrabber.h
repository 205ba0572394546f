#pragma once
// One framebuffer object that redirects drawing into a texture and back. The object lives exactly
// as long as the grabber.
#include "foundation/objects/Ref.h"

#include <GLES/gl.h>

class CCTexture2D;

class CCGrabber : public Object {
  public:
    CCGrabber();
    ~CCGrabber() override;

    // Attaches the texture as the colour target. An incomplete framebuffer throws "Frame Grabber"
    // after the previous binding is back.
    void grab(CCTexture2D* texture);
    // Starts drawing into the attached texture, cleared to transparent black.
    void beforeRender(CCTexture2D* texture);
    // Back to the framebuffer bound when the capture began.
    void afterRender(CCTexture2D* texture);

    GLuint framebuffer() const { return fbo_; }

  private:
    GLuint fbo_ = 0;
    GLint oldFBO_ = 0;
};
