/*
 * Routes a touch to the menu's items or to the target layer. It starts with the menu; the first
 * move that leaves no item selected sets delegating_, and later moves go to the layer alone. An
 * end or cancel reaches both and clears the flag.
 */
#include "game/ui/nodes/DelegateToLayerMenu.h"

#include "orrery/director/CCDirector.h"
#include "orrery/director/EAGLView.h"

namespace pello {

void DelegateToLayerMenu::updateMultiTouch() {
    if (!CCDirector::hasSharedDirector()) return;
    if (UIView* view = CCDirector::sharedDirector()->openGLView()) view->setMultipleTouchEnabled(true);
}

bool DelegateToLayerMenu::ccTouchBegan(UITouch* touch, UIEvent* event) {
    if (!visible()) return false;
    delegating_ = false;
    return CCMenu::ccTouchBegan(touch, event);
}

void DelegateToLayerMenu::ccTouchMoved(UITouch* touch, UIEvent* event) {
    if (!visible()) return;
    if (delegating_) {
        if (CCLayer* target = layer_.get()) target->ccTouchesMoved(TouchSet{touch}, event);
        return;
    }
    // The menu goes first, as its handling of the move updates the selection tested next.
    CCMenu::ccTouchMoved(touch, event);
    if (selectedItem_) return;
    delegating_ = true;
    // Sent as a began, so that the layer sees a complete touch.
    if (CCLayer* target = layer_.get()) target->ccTouchesBegan(TouchSet{touch}, event);
}

void DelegateToLayerMenu::ccTouchEnded(UITouch* touch, UIEvent* event) {
    if (!visible()) {
        dropTouch();
        return;
    }
    if (delegating_)
        if (CCLayer* target = layer_.get()) target->ccTouchesEnded(TouchSet{touch}, event);
    // Also runs for a handed-over touch, so that the menu stops tracking it; no item is selected
    // then, so none fires.
    CCMenu::ccTouchEnded(touch, event);
    delegating_ = false;
}

void DelegateToLayerMenu::ccTouchCancelled(UITouch* touch, UIEvent* event) {
    if (!visible()) {
        dropTouch();
        return;
    }
    if (delegating_)
        if (CCLayer* target = layer_.get()) target->ccTouchesCancelled(TouchSet{touch}, event);
    CCMenu::ccTouchCancelled(touch, event);
    delegating_ = false;
}

void DelegateToLayerMenu::dropTouch() {
    if (state_ != kCCMenuStateTrackingTouch) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    state_ = kCCMenuStateWaiting;
    delegating_ = false;
}

} // namespace pello
