/*
 * Passes menu item activation and selection on to a weakly held target and keeps a cached hit
 * rectangle for touch tests. The base class is given this item as its target, so a click goes
 * through clickCalbackMenuItem, which plays the sound and then calls the outside operation.
 * customEnable_ blocks activation and selection changes before the base sees them.
 */
#include "game/ui/buttons/CallbackButtonMenuItem.h"

#include "game/ui/UISound.h"
#include "orrery/support/ccSelector.h"

namespace pello {

Ref<CallbackButtonMenuItem>
CallbackButtonMenuItem::callbackButtonMenuItemWithTarget(Object* target, const ObjectSelector& clickSelector,
                                                         const ObjectSelector& selectSelector) {
    auto item = makeAutoreleased<CallbackButtonMenuItem>();
    item->initWithTarget(target, clickSelector, selectSelector);
    return item;
}

CallbackButtonMenuItem::CallbackButtonMenuItem() {
    initWithTarget(nullptr, {}, {});
}

// Can run again on a live item, as derived classes do after the constructor has set it up without
// a target. The click sound survives; user data and flags are reset.
void CallbackButtonMenuItem::initWithTarget(Object* target, const ObjectSelector& clickSelector,
                                            const ObjectSelector& selectSelector) {
    // The base activation always lands here first.
    CCMenuItem::initWithTarget(this, CC_SELECTOR(this, CallbackButtonMenuItem::clickCalbackMenuItem));
    cbTarget_ = target;
    cbSelector_ = clickSelector;
    selectSelector_ = selectSelector;
    userData_ = nullptr;
    customEnable_ = true;
    drawArea_ = false;
}

void CallbackButtonMenuItem::activate() {
    if (customEnable_) CCMenuItem::activate();
}

void CallbackButtonMenuItem::clickCalbackMenuItem(Object*) {
    if (!clickSound_.empty()) UISound::play(clickSound_);
    if (cbTarget_ && cbSelector_) cbSelector_(this);
}

// The same operation serves selecting and unselecting, so the base runs first and the handler
// reads the new state from isSelected().
void CallbackButtonMenuItem::selected() {
    if (!customEnable_) return;
    CCMenuItem::selected();
    if (cbTarget_ && selectSelector_) selectSelector_(this);
}

void CallbackButtonMenuItem::unselected() {
    if (!customEnable_) return;
    CCMenuItem::unselected();
    if (cbTarget_ && selectSelector_) selectSelector_(this);
}

// With position 100, width 40 and anchor 0.5 the left edge is 80. Scale and rotation are not
// counted.
void CallbackButtonMenuItem::updateRect() {
    const CGSize& size = contentSize();
    rect_ = CGRectMake(position().x - size.width * anchorPoint().x,
                       position().y - size.height * anchorPoint().y, size.width, size.height);
}

void CallbackButtonMenuItem::setBottomLeft(CGPoint point, CGSize size) {
    CCMenuItem::setPosition(point);
    CCMenuItem::setAnchorPoint(CGPointZero);
    CCMenuItem::setContentSize(size);
    rect_ = CGRectMake(point.x, point.y, size.width, size.height);
}

void CallbackButtonMenuItem::setTopLeft(CGPoint point, CGSize size) {
    setBottomLeft(CGPointMake(point.x, point.y - size.height), size);
}

// The base setters are named explicitly so that the rectangle is computed once, when all three
// values are in place.
void CallbackButtonMenuItem::setPosition(CGPoint position, CGSize size, CGPoint anchor) {
    CCMenuItem::setPosition(position);
    CCMenuItem::setAnchorPoint(anchor);
    CCMenuItem::setContentSize(size);
    updateRect();
}

// rect() returns the cached rectangle, so each geometry setter has to refresh it.
void CallbackButtonMenuItem::setPosition(CGPoint position) {
    CCMenuItem::setPosition(position);
    updateRect();
}

void CallbackButtonMenuItem::setAnchorPoint(CGPoint anchor) {
    CCMenuItem::setAnchorPoint(anchor);
    updateRect();
}

void CallbackButtonMenuItem::setContentSize(CGSize size) {
    CCMenuItem::setContentSize(size);
    updateRect();
}

// The sprite's position is copied unconverted, so the item lines up only if both parents share a
// coordinate space. A null sprite leaves an empty rectangle at the origin.
void CallbackButtonMenuItem::setPositionFromSprite(CCNode* sprite) {
    if (!sprite) {
        setPosition(CGPointZero, CGSizeZero, CGPointZero);
        return;
    }
    setPosition(sprite->position(), sprite->contentSize(), sprite->anchorPoint());
}

} // namespace pello
