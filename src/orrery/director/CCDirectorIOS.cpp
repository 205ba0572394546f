/*
 * Draws the frames and keeps the sizes, projection and coordinates they depend on. drawScene runs
 * the platform's queue, the scheduler and the scene change once, then calls drawFrame one or more
 * times, as CCFrameDamage decides, and swaps the buffers. The setters keep winSizeInPixels_ equal
 * to the points times the content scale, and setProjection reads it, so the size has to be updated
 * first. The content scale and the status-bar orientation belong to the process and not to one
 * director.
 */
#include "orrery/director/CCDirectorIOS.h"

#include "platform/system/MainQueue.h"

#include "foundation/Log.h"
#include "orrery/director/CCDirectorLinks.h"
#include "orrery/director/CCFrameDamage.h"
#include "orrery/director/CCGL.h"
#include "orrery/director/CCScheduler.h"
#include "orrery/director/EAGLView.h"
#include "orrery/nodes/CCNode.h"
#include "orrery/nodes/CCScene.h"
#include "orrery/overlay/OverlayHost.h"
#include "platform/system/Device.h"

#include <cmath>

namespace {
// Shared by every director of the process; init() puts it back to 1, so a newly made director does
// not inherit the scale of the one before.
float contentScale = 1.0f;
CCDeviceOrientation statusBar = kCCDeviceOrientationPortrait;

// A double-density screen: the main screen's scale is above 1.9.
bool isRetinaDisplay() {
    return Device::current().scale > 1.9f;
}
} // namespace

float CCDirectorIOS::contentScaleFactorValue() {
    return contentScale;
}
CCDeviceOrientation CCDirectorIOS::statusBarOrientation() {
    return statusBar;
}
void CCDirectorIOS::resetProcessStateForTesting() {
    contentScale = 1.0f;
    statusBar = kCCDeviceOrientationPortrait;
}

bool CCDirectorIOS::init() {
    CCDirector::init();
    deviceOrientation_ = kCCDeviceOrientationPortrait;
    isContentScaleSupported_ = false;
    contentScale = 1.0f;
    return true;
}

void CCDirectorIOS::drawScene() {
    // The platform's answers land before the tick, so what they change is drawn in this frame.
    MainQueue::pump();
    calculateDeltaTime();
    if (!isPaused_) CCScheduler::sharedScheduler()->tick(dt);
    // Taken up after the tick, so a scene asked for during it does not replace the running one
    // under the scheduler, yet is drawn in this same frame.
    if (nextScene_) setNextScene();
    // What moves once a frame moves before the visits, as the frame may be visited twice.
    OverlayHost::shared()->advanceFrame();
    if (displayFPS_) updateFPS();

    CCFrameDamage& damage = CCFrameDamage::shared();
    // Without damage tracking the frame is drawn once, whole. When recording, the first drawFrame
    // serves to collect the changed boxes and the later ones draw them. A single box covering
    // everything is drawn without a scissor, and an empty list draws nothing more.
    if (!damage.enabled()) {
        drawFrame();
    } else if (!damage.shouldRecord()) {
        drawFrame();
        damage.drawnWithoutRecording();
    } else {
        const int width = int(winSizeInPixels_.width), height = int(winSizeInPixels_.height);
        damage.beginRecording(width, height);
        drawFrame();
        const std::vector<CCDamageBox>& boxes = damage.endRecording();
        if (boxes.size() == 1 && boxes[0] == CCDamageBox{0, 0, width, height}) {
            drawFrame();
        } else {
            // Each box is cleared and drawn whole within itself, so boxes that overlap draw their
            // shared pixels twice, alike.
            for (const CCDamageBox& box : boxes) {
                glEnable(GL_SCISSOR_TEST);
                // glScissor takes a width and height, so a box from x0 10 to x1 30 becomes 20
                // wide. The scissor also bounds glClear, which is why the clear in drawFrame
                // leaves the pixels outside the box alone.
                glScissor(box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
                damage.setDrawingBox(box);
                drawFrame();
            }
            damage.setDrawingBox({});
            glDisable(GL_SCISSOR_TEST);
        }
    }

    if (openGLView_) openGLView_->swapBuffers();
}

// May run several times in one frame, so it has to leave the GL state as it found it and advance
// nothing. The push and pop around applyOrientation matter here: without them each visit would add
// its rotation to the last.
void CCDirectorIOS::drawFrame() {
    ccClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    applyOrientation();
    // The state every node draws in, set once for the whole graph.
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);

    // Depth comes from the order of the calls: the notification node covers the scene, and the
    // frame rate is drawn last, over everything.
    if (runningScene_) runningScene_->visit();
    if (notificationNode_) notificationNode_->visit();
    // What the platform's stand-ins show goes over everything the game draws.
    OverlayHost::shared()->visit();
    if (displayFPS_) showFPS();

    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
}

// The units are pixels, not points, so this has to run again whenever winSizeInPixels_ changes.
// Both built-in projections end in modelview mode, which the visits' matrix calls rely on.
void CCDirectorIOS::setProjection(CCDirectorProjection projection) {
    float w = winSizeInPixels_.width;
    float h = winSizeInPixels_.height;
    switch (projection) {
    case kCCDirectorProjection2D:
        glViewport(0, 0, GLsizei(w), GLsizei(h));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, with the origin at the bottom left; nodes are cut off beyond 1024
        // units in front or behind.
        glOrthof(0, w, 0, h, -1024, 1024);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        break;
    case kCCDirectorProjection3D:
        glViewport(0, 0, GLsizei(w), GLsizei(h));
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        ccPerspective(60, w / h, 0.5f, 1500.0f);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The eye stands over the middle of the screen and looks straight at the plane z = 0, with
        // y up.
        ccLookAt(w / 2, h / 2, getZEye(), w / 2, h / 2, 0, 0.0f, 1.0f, 0.0f);
        break;
    case kCCDirectorProjectionCustom:
        // The delegate sets the viewport and both matrices itself; without one they stay as they
        // were.
        if (projectionDelegate_) projectionDelegate_->updateProjection();
        break;
    default:
        orreryLog(LogLevel::Warning, "Director: unrecognized projection");
        break;
    }
    // Remembered so that reshapeProjection and setContentScaleFactor can apply the same projection
    // again to a new size.
    projection_ = projection;
}

void CCDirectorIOS::setOpenGLView(EAGLView* view) {
    if (view == openGLView_.get()) return;
    CCDirector::setOpenGLView(view);
    CCFrameDamage::shared().invalidate();
    winSizeInPixels_ = {winSizeInPoints_.width * contentScale, winSizeInPoints_.height * contentScale};
    // A scale chosen while there was no view was only stored, so it is passed on to the view now.
    if (contentScale != 1.0f) updateContentScaleFactor();
    CCDirectorLinks::connectTouchDispatcher(view);
}

void CCDirectorIOS::reshapeProjection(CGSize newWindowSize) {
    // The size given is ignored: the view's bounds are the truth. The framebuffer's pixels may be
    // gone with its old storage.
    CCFrameDamage::shared().invalidate();
    if (openGLView_) {
        winSizeInPoints_ = openGLView_->bounds().size;
        winSizeInPixels_ = {winSizeInPoints_.width * contentScale, winSizeInPoints_.height * contentScale};
    }
    setProjection(projection_);
}

float CCDirectorIOS::contentScaleFactor() const {
    return contentScale;
}

void CCDirectorIOS::setContentScaleFactor(float scale) {
    if (scale == contentScale) return;
    contentScale = scale;
    // With 1024 x 768 points and a scale of 2 this gives 2048 x 1536, and the projection set below
    // then spans that many units.
    winSizeInPixels_ = {winSizeInPoints_.width * scale, winSizeInPoints_.height * scale};
    if (openGLView_) updateContentScaleFactor();
    setProjection(projection_);
}

void CCDirectorIOS::updateContentScaleFactor() {
    if (openGLView_->respondsToContentScaleFactor()) {
        openGLView_->setContentScaleFactor(contentScale);
        isContentScaleSupported_ = true;
    } else {
        orreryLog(LogLevel::Warning, "Director: the view takes no content scale");
    }
}

// Answers whether the wanted state holds, so asking for the scale already in use is true even
// without a view. A change needs a view that takes a scale and a device whose own scale is not 1;
// otherwise it answers false and changes nothing.
bool CCDirectorIOS::enableRetinaDisplay(bool enabled) {
    if (enabled && contentScale == 2) return true;
    if (!enabled && contentScale == 1) return true;
    if (!openGLView_ || !openGLView_->respondsToContentScaleFactor()) return false;
    if (Device::current().scale == 1.0f) return false;
    setContentScaleFactor(enabled ? 2.0f : 1.0f);
    return true;
}

// The rotation itself waits for the next drawFrame, which reads the orientation afresh. An unknown
// value is stored as well, but leaves the status bar as it was, draws unrotated and makes both
// point conversions answer zero.
void CCDirectorIOS::setDeviceOrientation(CCDeviceOrientation orientation) {
    if (orientation == deviceOrientation_) return;
    deviceOrientation_ = orientation;
    if (orientation >= kCCDeviceOrientationPortrait && orientation <= kCCDeviceOrientationLandscapeRight)
        statusBar = orientation;
    else
        orreryLog(LogLevel::Warning, "Director: Unknown device orientation");
}

// Turns the picture about the screen's centre; the last translate acts on the vertices first. In
// landscape its halves are swapped because the scene is as wide as the screen is high. On 320 x
// 480 in landscape left, the scene's origin moves to (-240, -160), turns to (-160, 240) and lands
// at (0, 480), the top left corner.
void CCDirectorIOS::applyOrientation() {
    float w = winSizeInPixels_.width / 2;
    float h = winSizeInPixels_.height / 2;
    switch (deviceOrientation_) {
    case kCCDeviceOrientationPortraitUpsideDown:
        glTranslatef(w, h, 0);
        glRotatef(180, 0, 0, 1);
        glTranslatef(-w, -h, 0);
        break;
    case kCCDeviceOrientationLandscapeLeft:
        glTranslatef(w, h, 0);
        glRotatef(-90, 0, 0, 1);
        glTranslatef(-h, -w, 0);
        break;
    case kCCDeviceOrientationLandscapeRight:
        glTranslatef(w, h, 0);
        glRotatef(90, 0, 0, 1);
        glTranslatef(-h, -w, 0);
        break;
    default:
        break;
    }
}

CGSize CCDirectorIOS::winSize() const {
    CGSize s = winSizeInPoints_;
    if (deviceOrientation_ == kCCDeviceOrientationLandscapeLeft ||
        deviceOrientation_ == kCCDeviceOrientationLandscapeRight)
        return {s.height, s.width};
    return s;
}

// The view's y grows downwards and the scene's upwards. On 320 x 480 in portrait, (10, 20) becomes
// (10, 460). The landscape cases mirror applyOrientation: in landscape left a touch at the top
// left corner gives (0, 0), just where the scene's origin is drawn.
CGPoint CCDirectorIOS::convertToGL(CGPoint p) const {
    float w = winSizeInPoints_.width;
    float h = winSizeInPoints_.height;
    CGPoint r;
    switch (deviceOrientation_) {
    case kCCDeviceOrientationPortrait:
        r = {p.x, h - p.y};
        break;
    case kCCDeviceOrientationPortraitUpsideDown:
        r = {w - p.x, p.y};
        break;
    case kCCDeviceOrientationLandscapeLeft:
        r = {p.y, p.x};
        break;
    case kCCDeviceOrientationLandscapeRight:
        r = {h - p.y, w - p.x};
        break;
    default:
        return CGPointZero;
    }
    // Scene units are pixels: on a double-density screen the point is scaled up.
    if (isRetinaDisplay()) r = {r.x * contentScale, r.y * contentScale};
    return r;
}

CGPoint CCDirectorIOS::convertToUI(CGPoint p) const {
    float w = winSizeInPoints_.width;
    float h = winSizeInPoints_.height;
    CGPoint r;
    switch (deviceOrientation_) {
    case kCCDeviceOrientationPortrait:
        // At a content scale of 1, (10, 460) on a 480 high view gives back (10, 20). Fractions are
        // dropped towards zero: a y of 459.5 gives 20.5 and so 20.
        r = {p.x, std::trunc(h - p.y)};
        break;
    case kCCDeviceOrientationPortraitUpsideDown:
        r = {std::trunc(w - p.x), p.y};
        break;
    case kCCDeviceOrientationLandscapeLeft:
        r = {p.y, p.x};
        break;
    case kCCDeviceOrientationLandscapeRight:
        // Landscape right swaps the axes and mirrors both, so width and height trade places
        // compared with the same case in convertToGL.
        r = {w - p.y, h - p.x};
        break;
    default:
        return CGPointZero;
    }
    if (isRetinaDisplay()) r = {r.x * (1 / contentScale), r.y * (1 / contentScale)};
    return r;
}

void CCDirectorIOS::end() {
    // The touch delegates go first, so that no touch reaches them while the base class takes the
    // director down.
    CCDirectorLinks::removeAllTouchDelegates();
    CCDirector::end();
}
