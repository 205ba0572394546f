/*
 * Wraps a framebuffer object: grab() attaches a texture once, then each beforeRender() and
 * afterRender() pair sends the drawing between them into it. The binding found at the start is
 * kept in oldFBO_ and put back at the end.
 */
#include "orrery/nodes/CCGrabber.h"
#include "orrery/director/CCFrameDamage.h"

#include "orrery/support/CCException.h"
#include "orrery/textures/CCTexture2D.h"
#include "platform/window/GLExtensions.h"

CCGrabber::CCGrabber() {
    GLExt::glGenFramebuffersOES(1, &fbo_);
}

CCGrabber::~CCGrabber() {
    if (fbo_) GLExt::glDeleteFramebuffersOES(1, &fbo_);
}

void CCGrabber::grab(CCTexture2D* texture) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFBO_);
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, fbo_);
    // A null texture attaches name 0, which detaches the colour target; the framebuffer is then
    // incomplete and the call ends in the exception.
    GLExt::glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D,
                                     texture ? texture->name() : 0, 0);
    GLenum status = GLExt::glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES);
    // Back to the caller's framebuffer either way, so a failed grab leaves drawing where it was.
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(oldFBO_));
    if (status != GL_FRAMEBUFFER_COMPLETE_OES)
        throw CCException("Frame Grabber", "Could not attach texture to framebuffer");
}

void CCGrabber::beforeRender(CCTexture2D* texture) {
    // What is drawn until afterRender changes the texture's pixels.
    if (texture) ccTextureContentChanged(texture->name());
    // Asked anew for each capture, so it returns to whatever was bound, even another grabber's
    // framebuffer. A single field holds it, so captures on the same grabber must not nest.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFBO_);
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, fbo_);
    glClearColor(0, 0, 0, 0);
    ccClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Relies on oldFBO_ from the matching beforeRender.
void CCGrabber::afterRender(CCTexture2D*) {
    GLExt::glBindFramebufferOES(GL_FRAMEBUFFER_OES, GLuint(oldFBO_));
}
