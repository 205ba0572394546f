/*
 * Raises the lift when a touch begins, watches its moves for an upward swipe that jumps, and
 * lowers the lift when it ends. startTouchPosition_ is the point a swipe is measured from, and
 * canMakeSwipe_ limits a touch to one jump.
 */
#include "game/gameplay/controls/SwipeGameControls.h"

#include "game/gameplay/controls/GameControlsDelegate.h"
#include "game/gameplay/controls/GameControlsManager.h"
#include "game/shell/Manager.h"
#include "platform/window/UITouch.h"

namespace pello {

void SwipeGameControls::ccTouchesBegan(const TouchSet& touches, UIEvent*) {
    UITouch* touch = touches.anyObject();
    if (!touch) return;
    canMakeSwipe_ = true;
    startTouchPosition_ = touch->locationInView();
    requestRaise();
}

void SwipeGameControls::ccTouchesMoved(const TouchSet& touches, UIEvent*) {
    UITouch* touch = touches.anyObject();
    if (!touch) return;
    // View points, y growing downward: an upward move has a smaller y.
    CGPoint at = touch->locationInView();
    float dx = at.x - startTouchPosition_.x;
    float dy = at.y - startTouchPosition_.y;
    // Compares squares, which saves a root. At deviceScale 1 a move of (10, -22) gives 584 and
    // passes 576, while (0, -24) gives exactly 576 and does not.
    if (dx * dx + dy * dy <= kSwipeThresholdSquared * deviceScale || !(at.y < startTouchPosition_.y)) return;
    // A forbidden jump returns before the state changes, so the same touch can still jump once
    // permission comes.
    if (!canMakeSwipe_ || !GameControlsManager::sharedGameControlsManager()->jumpEnabled()) return;
    if (GameControlsDelegate* target = delegate()) target->notifyPlayerJump();
    startTouchPosition_ = at;
    canMakeSwipe_ = false;
}

void SwipeGameControls::ccTouchesEnded(const TouchSet&, UIEvent*) {
    startTouchPosition_ = CGPointZero;
    canMakeSwipe_ = true;
    requestLower();
}

void SwipeGameControls::ccTouchesCancelled(const TouchSet&, UIEvent*) {
    startTouchPosition_ = CGPointZero;
    canMakeSwipe_ = true;
}

} // namespace pello
