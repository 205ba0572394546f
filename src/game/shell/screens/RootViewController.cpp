/*
 * Decides which interface orientations are accepted and fits views to the screen, according to the
 * autorotation mode. Mode 2 reshapes the GL view when the platform rotates; the other modes leave
 * its frame alone and can turn a platform view to match the director's landscape.
 */
#include "game/shell/screens/RootViewController.h"

#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"
#include "platform/system/Device.h"
#include "platform/views/UIView.h"

#include <numbers>

namespace pello {

Ref<RootViewController> RootViewController::create(bool lowEndDevice) {
    return makeRef<RootViewController>(lowEndDevice ? 0 : 2);
}

bool RootViewController::shouldAutorotateToInterfaceOrientation(int orientation) {
    switch (autorotation_) {
    case 2:
        return orientation == kLandscapeLeft || orientation == kLandscapeRight;
    case 1:
        // A landscape is passed to the director but still refused below, so the interface stays in
        // portrait while the director takes the new orientation.
        if (orientation == kLandscapeLeft || orientation == kLandscapeRight)
            static_cast<CCDirectorIOS*>(CCDirector::sharedDirector())->setDeviceOrientation(orientation);
        return orientation == kPortrait;
    case 0:
        return orientation == kLandscapeRight;
    default:
        return false;
    }
}

void RootViewController::willRotateToInterfaceOrientation(int orientation, double) {
    if (autorotation_ != 2) return;
    CGSize bounds = Device::current().screenBounds;
    CGRect frame = CGRectMake(0, 0, bounds.width, bounds.height);
    // The sides are swapped for a landscape, then scaled: bounds of 320 by 480 at scale 2 give a
    // frame of 960 by 640.
    if (orientation == kLandscapeLeft || orientation == kLandscapeRight)
        frame = CGRectMake(0, 0, bounds.height, bounds.width);
    auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
    float scale = director->contentScaleFactor();
    if (scale != 1) {
        frame.size.width *= scale;
        frame.size.height *= scale;
    }
    if (EAGLView* view = director->openGLView()) view->setFrame(frame);
}

void RootViewController::getUIViewTransformation(UIView* view) {
    if (autorotation_ == 2 || !view) return;
    auto* director = static_cast<CCDirectorIOS*>(CCDirector::sharedDirector());
    const float quarter = static_cast<float>(std::numbers::pi / 2);
    float angle = director->deviceOrientation() == kCCDeviceOrientationLandscapeLeft ? quarter : -quarter;
    CGSize size = director->winSize();
    // Half the difference of the sides: 480 by 320 gives 80. The shift is applied along the
    // already turned axes, and both steps build on the view's present transform, so a second call
    // turns it again.
    float d = (size.width - size.height) / 2;
    CGAffineTransform transform = CGAffineTransformRotate(view->transform(), angle);
    view->setTransform(CGAffineTransformTranslate(transform, -d, d));
}

} // namespace pello
