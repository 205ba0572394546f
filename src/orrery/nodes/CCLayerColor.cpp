/*
 * Draws one flat rectangle from four corner positions and four corner colours kept ready as GL
 * arrays. Both constructors go through initWithColor, which fills the colours before it sets the
 * size. Later changes arrive through setContentSize or updateColor, each rewriting its whole
 * array, so draw only has to hand the arrays to GL.
 */
#include "orrery/nodes/CCLayerColor.h"
#include "orrery/director/CCFrameDamage.h"

#include "orrery/director/CCDirector.h"

#include <GLES/gl.h>

Ref<CCLayerColor> CCLayerColor::layerWithColor(ccColor4B color, float width, float height) {
    return makeAutoreleased<CCLayerColor>(color, width, height);
}

Ref<CCLayerColor> CCLayerColor::layerWithColor(ccColor4B color) {
    return makeAutoreleased<CCLayerColor>(color);
}

CCLayerColor::CCLayerColor(ccColor4B color, float width, float height) {
    initWithColor(color, width, height);
}

CCLayerColor::CCLayerColor(ccColor4B color) {
    initWithColor(color);
}

void CCLayerColor::initWithColor(ccColor4B color, float width, float height) {
    blendFunc_ = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    color_ = ccc3(color.r, color.g, color.b);
    opacity_ = color.a;
    for (ccVertex2F& corner : squareVertices_)
        corner = vertex2(0, 0);
    // Virtual: from CCLayerColor's own constructors this runs the version below, but from the body
    // of CCLayerGradient's constructor it runs the gradient's, whose fields must be set by then.
    updateColor();
    setContentSize(CGSizeMake(width, height));
}

void CCLayerColor::initWithColor(ccColor4B color) {
    CGSize size = CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->winSize() : CGSizeZero;
    initWithColor(color, size.width, size.height);
}

void CCLayerColor::setContentSize(CGSize size) {
    squareVertices_[0] = vertex2(0, 0);
    squareVertices_[1] = vertex2(size.width, 0);
    squareVertices_[2] = vertex2(0, size.height);
    squareVertices_[3] = vertex2(size.width, size.height);
    CCLayer::setContentSize(size);
}

void CCLayerColor::changeWidth(float width, float height) {
    setContentSize(CGSizeMake(width, height));
}
void CCLayerColor::changeWidth(float width) {
    setContentSize(CGSizeMake(width, contentSize().height));
}
void CCLayerColor::changeHeight(float height) {
    setContentSize(CGSizeMake(contentSize().width, height));
}

void CCLayerColor::updateColor() {
    for (ccColor4B& corner : squareColors_)
        corner = ccc4(color_.r, color_.g, color_.b, opacity_);
}

void CCLayerColor::setColor(ccColor3B color) {
    color_ = color;
    updateColor();
}

void CCLayerColor::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    updateColor();
}

void CCLayerColor::draw() {
    CCLayer::draw();
    // The rectangle has no texture coordinates, so texturing is off for this draw and on again at
    // the end.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glVertexPointer(2, GL_FLOAT, 0, squareVertices_);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, squareColors_);

    const bool defaultBlend = blendFunc_.src == CC_BLEND_SRC && blendFunc_.dst == CC_BLEND_DST;
    bool restore = false;
    // A custom blend function is used as it is, whatever the opacity.
    if (!defaultBlend) {
        glBlendFunc(blendFunc_.src, blendFunc_.dst);
        restore = true;
    } else if (opacity_ != 255) {
        // The corner colours are straight, not premultiplied.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        restore = true;
    }
    // Corners 0, 1, 2 and 1, 2, 3 form the two triangles.
    ccDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Puts back the defaults rather than a saved state, so draw expects the defaults on entry.
    if (restore) glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);

    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
}
