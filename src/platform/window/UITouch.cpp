/*
 * Stores a finger's current and previous position in its own view's points and converts them to
 * another view's on request.
 */
#include "platform/window/UITouch.h"

#include "platform/views/UIView.h"

UITouch::UITouch(UIView* view, CGPoint location, double timestamp)
    : view_(view), location_(location), previous_(location), timestamp_(timestamp) {}

CGPoint UITouch::toView(CGPoint p, const UIView* view) const {
    if (!view || view == view_ || !view_) return p;
    // Only the two origins count, so both frames must share one parent: with origins (10, 20) and
    // (30, 5), point (50, 50) becomes (30, 65).
    CGRect from = view_->frame();
    CGRect to = view->frame();
    return {p.x + from.origin.x - to.origin.x, p.y + from.origin.y - to.origin.y};
}

CGPoint UITouch::locationInView(const UIView* view) const {
    return toView(location_, view);
}

CGPoint UITouch::previousLocationInView(const UIView* view) const {
    return toView(previous_, view);
}

void UITouch::update(UITouchPhase phase, CGPoint location, double timestamp) {
    previous_ = location_;
    location_ = location;
    phase_ = phase;
    timestamp_ = timestamp;
}
