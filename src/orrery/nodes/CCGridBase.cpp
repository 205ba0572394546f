/*
 * Captures a node's drawing in a texture and draws that texture back on a mesh supplied by a
 * subclass. Initialisation checks the size, attaches the texture to a grabber and has the subclass
 * build its mesh. For each frame, beforeDraw() sets a flat window projection and starts the
 * capture; afterDraw() ends it, sets a perspective view, applies device rotation and the node's
 * camera, and calls blit(). Both change the GL projection, which setActive(false) hands back to
 * the director.
 */
#include "orrery/nodes/CCGridBase.h"

#include "foundation/Log.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/CCGL.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCCamera.h"
#include "orrery/nodes/CCGrabber.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/support/CCException.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTexture2D.h"

#include <cstdio>
#include <new>
#include <vector>

CCGridBase::~CCGridBase() {
    // During destruction this runs the base version of setActive, not a subclass's. The guard
    // skips it when there is no director left to restore a projection on.
    if (CCDirector::hasSharedDirector()) setActive(false);
}

std::string CCGridBase::description() const {
    char text[128];
    std::snprintf(text, sizeof text, "<%s = %08X | Dimensions = %ix%i>", className(),
                  unsigned(reinterpret_cast<uintptr_t>(this)), gridSize_.x, gridSize_.y);
    return text;
}

bool CCGridBase::acceptsSize(ccGridSize gridSize) const {
    if (gridSize.x >= 1 && gridSize.y >= 1) return true;
    logLine(LogLevel::Error, "Grid: refused the size %dx%d (at least one cell a side)", gridSize.x,
            gridSize.y);
    return false;
}

bool CCGridBase::initWithSize(ccGridSize gridSize, CCTexture2D* texture, bool flipped) {
    // Comes before any member is written and before the divisions by the grid size below.
    if (!acceptsSize(gridSize)) return false;
    active_ = false;
    reuseGrid_ = 0;
    gridSize_ = gridSize;
    setTexture(texture);
    isTextureFlipped_ = flipped;
    CGSize content = texture ? texture->contentSizeInPixels() : CGSize{0, 0};
    // The size of one cell in texture pixels: 480 by 320 of content on a 15 by 10 grid gives steps
    // of 32 by 32.
    step_ = {content.width / float(gridSize.x), content.height / float(gridSize.y)};
    grabber_ = makeRef<CCGrabber>();
    grabber_->grab(texture);
    // Runs last because the mesh may depend on the size, step, texture and flip flag set above.
    if (!calculateVertexPoints()) {
        logLine(LogLevel::Error, "Grid: no memory for a %dx%d mesh", gridSize.x, gridSize.y);
        return false;
    }
    return true;
}

bool CCGridBase::initWithSize(ccGridSize gridSize) {
    if (!acceptsSize(gridSize)) return false;
    CCDirector* director = CCDirector::sharedDirector();
    CGSize s = director->winSizeInPixels();
    // The texture sides are powers of two while the content size stays that of the window: a 480
    // by 320 window gets a 512 by 512 texture.
    uint32_t wide = ccNextPowerOfTwo(uint32_t(s.width));
    uint32_t high = ccNextPowerOfTwo(uint32_t(s.height));
    EAGLView* view = director->openGLView();
    CCTextureFormat format = view && view->pixelFormat() == kEAGLColorFormatRGB565
                                 ? CCTextureFormat::RGB565
                                 : CCTextureFormat::RGBA8888;
    Ref<CCTexture2D> texture = makeRef<CCTexture2D>();
    try {
        // Four bytes a pixel fill RGBA8888 and are more than RGB565 needs. The cast to size_t
        // comes first, so the product is not computed in 32 bits.
        std::vector<uint8_t> zeros(size_t(wide) * high * 4);
        if (!texture->initWithData(zeros.data(), format, wide, high, s)) return false;
    } catch (const std::bad_alloc&) {
        logLine(LogLevel::Error, "Grid: no memory for a %ux%u capture", wide, high);
        return false;
    }
    return initWithSize(gridSize, texture.get(), false);
}

void CCGridBase::setActive(bool active) {
    active_ = active;
    if (!active) {
        CCDirector* director = CCDirector::sharedDirector();
        // Setting the projection to its current value looks idle, but it makes the director set up
        // again the GL state that the grid's projections replaced.
        director->setProjection(director->projection());
    }
}

void CCGridBase::setTexture(CCTexture2D* texture) {
    texture_ = texture;
}

void CCGridBase::setGrabber(CCGrabber* grabber) {
    grabber_ = grabber;
}

void CCGridBase::setIsTextureFlipped(bool flipped) {
    // Without a real change the mesh is left alone, which keeps any deformation it has.
    if (isTextureFlipped_ == flipped) return;
    isTextureFlipped_ = flipped;
    calculateVertexPoints();
}

void CCGridBase::beforeDraw() {
    // Covers the window, not the display, so the capture is laid out in window coordinates
    // whatever the device's rotation.
    set2DProjection();
    grabber_->beforeRender(texture_.get());
}

void CCGridBase::afterDraw(CCNode* target) {
    // Has to come first: the mesh must be drawn into the earlier framebuffer, not into the texture
    // it reads from.
    grabber_->afterRender(texture_.get());
    set3DProjection();
    applyLandscape();
    CCCamera* camera = target->camera();
    if (camera->dirty()) {
        // The translations around locate() make the node's anchor point the camera's origin; the
        // second one undoes the shift.
        CGPoint offset = target->anchorPointInPixels();
        glTranslatef(offset.x, offset.y, 0);
        camera->locate();
        glTranslatef(-offset.x, -offset.y, 0);
    }
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->name() : 0);
    blit();
}

// Leaves the model-view matrix current, as set3DProjection does, because the transforms that
// follow are meant for it.
void CCGridBase::set2DProjection() {
    CGSize s = CCDirector::sharedDirector()->winSizeInPixels();
    glLoadIdentity();
    glViewport(0, 0, GLsizei(s.width), GLsizei(s.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, s.width, 0, s.height, -1024, 1024);
    glMatrixMode(GL_MODELVIEW);
}

void CCGridBase::set3DProjection() {
    CCDirector* director = CCDirector::sharedDirector();
    CGSize d = director->displaySizeInPixels();
    glViewport(0, 0, GLsizei(d.width), GLsizei(d.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ccPerspective(60, d.width / d.height, 0.5f, 1500.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye sits straight above the middle of the display and looks down the z axis with y up,
    // so a flat mesh is seen head-on.
    ccLookAt(d.width / 2, d.height / 2, director->getZEye(), d.width / 2, d.height / 2, 0, 0.0f, 1.0f, 0.0f);
}

// Turns window coordinates to match how the device is held. GL applies the last translation first:
// it moves the window's centre to the origin, the rotation turns it, and the first translation
// moves it to the display's centre. Portrait, and a director that is not a CCDirectorIOS, need no
// turn.
void CCGridBase::applyLandscape() {
    CCDirector* director = CCDirector::sharedDirector();
    auto* ios = dynamic_cast<CCDirectorIOS*>(director);
    CCDeviceOrientation orientation = ios ? ios->deviceOrientation() : kCCDeviceOrientationPortrait;
    CGSize d = director->displaySizeInPixels();
    float w = d.width / 2, h = d.height / 2;
    switch (orientation) {
    case kCCDeviceOrientationPortraitUpsideDown:
        glTranslatef(w, h, 0);
        glRotatef(180, 0, 0, 1);
        glTranslatef(-w, -h, 0);
        break;
    case kCCDeviceOrientationLandscapeLeft:
        glTranslatef(w, h, 0);
        glRotatef(-90, 0, 0, 1);
        // Half height and half width swap because the window is sideways. On a 320 by 480 display
        // the window's centre (240, 160) goes to the origin and then to (160, 240), and its corner
        // (0, 0) lands at (0, 480).
        glTranslatef(-h, -w, 0);
        break;
    case kCCDeviceOrientationLandscapeRight:
        glTranslatef(w, h, 0);
        glRotatef(90, 0, 0, 1);
        // The same swap with the opposite turn: on that display the window's corner (0, 0) lands
        // at (320, 0).
        glTranslatef(-h, -w, 0);
        break;
    default:
        break;
    }
}

void CCGridBase::blit() {
    throw CCException("GridBase", "Abstract class needs implementation");
}

void CCGridBase::reuse() {
    throw CCException("GridBase", "Abstract class needs implementation");
}

// initWithSize calls this, so initialising a grid whose class does not override it ends in this
// exception.
bool CCGridBase::calculateVertexPoints() {
    throw CCException("GridBase", "Abstract class needs implementation");
}
