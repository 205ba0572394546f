/*
 * Keeps a platform view attached to the GL view and moves it along with an engine node. Setting a
 * parent or a position ends in doUpdateViewTransform, which picks one of two ways to walk from
 * this node up to the root and add up the offsets and scales. Changes that do not pass through
 * those two setters, such as moving an ancestor, need a call to doUpdateViewTransform. Without a
 * view the transform updates do nothing.
 */
#include "game/ui/misc/CCUIViewWrapper.h"

#include "game/shell/Manager.h"
#include "game/shell/utils/WindowUtils.h"
#include "orrery/director/CCDirectorIOS.h"
#include "orrery/director/EAGLView.h"

#include <cmath>

namespace pello {

namespace {
UIView* glView() {
    return CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->openGLView() : nullptr;
}

// Falls back to 1, which leaves positions unscaled, when there is no director or it is not the iOS
// one.
float contentScale() {
    auto* director = CCDirector::hasSharedDirector()
                         ? dynamic_cast<CCDirectorIOS*>(CCDirector::sharedDirector())
                         : nullptr;
    return director ? director->contentScaleFactor() : 1;
}
} // namespace

Ref<CCUIViewWrapper> CCUIViewWrapper::wrapperForUIView(UIView* view) {
    return makeAutoreleased<CCUIViewWrapper>(view);
}

CCUIViewWrapper::~CCUIViewWrapper() {
    // The superview holds its subviews, so without this the view would stay on screen after its
    // node is gone.
    if (uiItem_) uiItem_->removeFromSuperview();
}

void CCUIViewWrapper::setParent(CCNode* parent) {
    if (!parent) {
        if (uiItem_) uiItem_->removeFromSuperview();
    } else if (uiItem_) {
        if (UIView* view = glView()) view->addSubview(uiItem_);
    }
    // The parent must be stored before the update, because the transform is built by following
    // parent().
    CCNode::setParent(parent);
    doUpdateViewTransform();
}

void CCUIViewWrapper::setPosition(CGPoint position) {
    CCNode::setPosition(position);
    doUpdateViewTransform();
}

void CCUIViewWrapper::doUpdateViewTransform() {
    if (Manager::isInitialized() && Manager::sharedManager()->isLowEndDevice())
        updateUIViewTransform_old();
    else
        updateUIViewTransform();
}

void CCUIViewWrapper::updateUIViewTransform() {
    if (!uiItem_) return;
    const float H = Utils::winSize().height;
    // Dividing by the content scale turns pixel positions into the view's points.
    const float s = 1 / contentScale();
    float windowHeight = CCDirector::hasSharedDirector() ? CCDirector::sharedDirector()->winSize().height : H;
    CGAffineTransform m = CGAffineTransformMakeTranslation(0, -windowHeight / 2);
    for (CCNode* node = this; node; node = node->parent()) {
        const float x = node->position().x * s, y = node->position().y * s;
        CGAffineTransform step;
        if (CCNode* parentNode = node->parent()) {
            // The factor turns degrees into radians. The offset is turned by the parent's
            // rotation, and its y is negated because view coordinates grow downwards. With H 320,
            // a content scale of 2, position (20, 0) and a parent at 90 degrees, x is 10 and the
            // step is (0, 80 + 10).
            const float a = parentNode->rotation() * 0.017453292f;
            step = CGAffineTransformMakeTranslation(x * std::cos(a) + y * std::sin(a),
                                                    H * s / 2 - (y * std::cos(a) - x * std::sin(a)));
        } else {
            step = CGAffineTransformMakeTranslation(x, y);
        }
        m = CGAffineTransformConcat(m, step);
        m = CGAffineTransformScale(m, node->scaleX(), node->scaleY());
    }
    uiItem_->setTransform(m);
}

void CCUIViewWrapper::updateUIViewTransform_old() {
    if (!uiItem_) return;
    const float H = Utils::winSize().height;
    const float s = 1 / contentScale();
    auto* director = CCDirector::hasSharedDirector()
                         ? dynamic_cast<CCDirectorIOS*>(CCDirector::sharedDirector())
                         : nullptr;
    const int orientation = director ? static_cast<int>(director->deviceOrientation()) : 0;
    // This variant turns the view itself: a quarter turn one way for orientation 3, the other way
    // for all other values, including the 0 used without an iOS director.
    CGAffineTransform m = CGAffineTransformMakeRotation(orientation == 3 ? static_cast<float>(M_PI / 2)
                                                                         : static_cast<float>(-M_PI / 2));
    bool firstParentStep = true;
    for (CCNode* node = this; node; node = node->parent()) {
        const float x = node->position().x * s, y = node->position().y * s;
        CGAffineTransform step;
        if (CCNode* parentNode = node->parent()) {
            const float a = parentNode->rotation() * 0.017453292f;
            // The axes are swapped to match the quarter turn, so an unrotated (10, 20) at scale 1
            // gives u 20 and v 10. Unless the orientation is 3, the first step becomes (-20, -10),
            // and later ones mirror u in H: with H 320, (300, 10).
            float u = y * std::cos(a) - x * std::sin(a), v = x * std::cos(a) + y * std::sin(a);
            if (orientation != 3) {
                if (firstParentStep) {
                    u = -u;
                    v = -v;
                } else {
                    u = H - u;
                }
            }
            firstParentStep = false;
            step = CGAffineTransformMakeTranslation(u, v);
        } else {
            step = CGAffineTransformMakeTranslation(y, x);
        }
        m = CGAffineTransformConcat(m, step);
        m = CGAffineTransformScale(m, node->scaleX(), node->scaleY());
    }
    uiItem_->setTransform(m);
}

GLubyte CCUIViewWrapper::opacity() const {
    // Rounding lets a value set through setOpacity come back unchanged even if the float falls
    // just short of it; truncating could lose one.
    return uiItem_ ? static_cast<GLubyte>(std::lround(uiItem_->alpha() * 255)) : 0;
}

void CCUIViewWrapper::setOpacity(GLubyte opacity) {
    if (uiItem_) uiItem_->setAlpha(opacity / 255.0f);
}

} // namespace pello
