/*
 * A menu whose items hang in a column and are dragged up and down behind a fixed viewing
 * rectangle. Touches feed dragButtons, which moves the items and adds the distance to drag_; when
 * the touch ends, endDrag either stops or lets the items glide back into range. drag_ is 0 at the
 * top of the list and grows as the items move up. isDragging_ stays set during the glide, so
 * update keeps refreshing which items are shown until stopDragging clears it.
 */
#include "game/ui/lists/ScrollList.h"

#include "game/ui/table/StateUpdatable.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/director/CCDirector.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccSelector.h"
#include "platform/window/UITouch.h"

namespace pello {

Ref<ScrollList> ScrollList::scrollListWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                                                   const std::vector<CCMenuItem*>& items, Object* delegate) {
    auto list = makeAutoreleased<ScrollList>();
    if (!list->initWithPosition(position, anchor, size, items, delegate)) return nullptr;
    return list;
}

bool ScrollList::initWithPosition(CGPoint position, CGPoint anchor, CGSize size,
                                  const std::vector<CCMenuItem*>& items, Object* delegate) {
    // The first item's size is needed for placing the list, so a list without one is refused.
    if (items.empty() || !items.front()) return false;
    setAnchorPoint(anchor);
    CGSize first = items.front()->contentSize();
    // Puts the list's origin at the middle of the first item, whose anchor point then lies on
    // position. With an item of 100 by 40, anchor (0, 1) and position (10, 300), the origin is
    // (60, 280).
    setPosition(CGPointMake(position.x + first.width * (0.5f - anchor.x),
                            position.y + first.height * (0.5f - anchor.y)));
    delegate_ = delegate;
    // The viewing rectangle hangs down from position whatever the anchor: at y = 300 with a height
    // of 200 it spans 100 to 300.
    totalRect_ = CGRectMake(position.x, position.y - size.height, size.width, size.height);
    scheduleUpdate();
    for (CCMenuItem* item : items)
        if (item) addChild(item);
    prepareList();
    return true;
}

// Stacks the items downwards by their own heights; with heights of 40 they stand at 0, -40 and
// -80.
void ScrollList::prepareList() {
    float y = 0;
    if (CCArray* items = children())
        for (Object* object : *items) {
            auto* item = static_cast<CCNode*>(object);
            item->setPosition(CGPointMake(0, y));
            y -= item->contentSize().height;
        }
    updateItemVisibility();
}

// Counts every item as tall as the first. Ten items of 40 in a view of 200 can be dragged by 400 -
// 200 = 200.
float ScrollList::calcMaxDragValue() const {
    CCArray* items = children();
    if (!items || items->count() == 0) return 0;
    return static_cast<float>(items->count()) *
               static_cast<CCNode*>(items->objectAtIndex(0))->contentSize().height -
           totalRect_.size.height;
}

// The item's rectangle is relative to the list, so the list's position is added before comparing.
// One left corner inside is enough, so an item half scrolled out still shows.
bool ScrollList::isItemInViewingArea(CCMenuItem* item) const {
    CGRect rect = item->rect();
    CGPoint bottomLeft = CGPointMake(rect.origin.x + position().x, rect.origin.y + position().y);
    CGPoint topLeft = CGPointMake(bottomLeft.x, bottomLeft.y + rect.size.height);
    return CGRectContainsPoint(totalRect_, bottomLeft) || CGRectContainsPoint(totalRect_, topLeft);
}

void ScrollList::updateItemVisibility() {
    if (CCArray* items = children())
        for (Object* object : *items) {
            auto* item = static_cast<CCMenuItem*>(object);
            bool inside = isItemInViewingArea(item);
            item->setVisible(inside);
            // Items out of view are disabled as well as hidden, so they can't be picked.
            item->setIsEnabled(inside);
        }
}

void ScrollList::update(float) {
    if (isDragging_) updateItemVisibility();
}

void ScrollList::updateButtonState() {
    if (CCArray* items = children())
        for (Object* object : *items)
            if (auto* updatable = dynamic_cast<StateUpdatable*>(object)) updatable->updateState();
}

// Indices follow the order of the children. The negative check has to come before the cast to
// unsigned.
CCNode* ScrollList::getButtonAtIndex(int index) const {
    CCArray* items = children();
    if (!items || index < 0 || static_cast<uint32_t>(index) >= items->count()) return nullptr;
    return static_cast<CCNode*>(items->objectAtIndex(static_cast<uint32_t>(index)));
}

// Sets no limit of its own: the list may be pulled past either end, and endDrag brings it back.
void ScrollList::dragButtons(float dy) {
    drag_ += dy;
    if (CCArray* items = children())
        for (Object* object : *items) {
            auto* item = static_cast<CCNode*>(object);
            item->setPosition(CGPointMake(item->position().x, item->position().y + dy));
        }
    updateItemVisibility();
    handleScrollerDrag();
}

// Used when the list was pulled below its start: a drag_ of -30 moves the items up by 30.
void ScrollList::returnItemsToAcceptablePositionUp() {
    isDragging_ = true;
    const float back = -drag_;
    if (CCArray* items = children())
        for (Object* object : *items) {
            auto* item = static_cast<CCNode*>(object);
            // An item that is still moving is passed over, so two glides don't add up.
            if (item->numberOfRunningActions() > 0) continue;
            item->runAction(CCSequence::actions(
                {CCMoveBy::actionWithDuration(0.3f, CGPointMake(0, back)).get(),
                 CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, ScrollList::stopDragging)).get()}));
        }
    // Holds the final value at once, although the items take 0.3 seconds to get there.
    drag_ = 0;
    updateItemVisibility();
}

// The counterpart for the far end: with a maximum of 200 and a drag_ of 230, the items move by
// -30.
void ScrollList::returnItemsToAcceptablePositionDown() {
    isDragging_ = true;
    const float maximum = calcMaxDragValue();
    const float back = -(drag_ - maximum);
    if (CCArray* items = children())
        for (Object* object : *items) {
            auto* item = static_cast<CCNode*>(object);
            if (item->numberOfRunningActions() > 0) continue;
            item->runAction(CCSequence::actions(
                {CCMoveBy::actionWithDuration(0.3f, CGPointMake(0, back)).get(),
                 CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, ScrollList::stopDragging)).get()}));
        }
    drag_ = maximum;
    updateItemVisibility();
}

void ScrollList::endDrag() {
    if (drag_ < 0)
        returnItemsToAcceptablePositionUp();
    else if (drag_ > calcMaxDragValue())
        returnItemsToAcceptablePositionDown();
    else
        stopDragging();
}

void ScrollList::stopDragging() {
    isDragging_ = false;
    updateItemVisibility();
}

// Reports the scroll position as a fraction, 0 at the top and 1 at the far end. It can leave that
// range while the list is pulled too far. A maximum of 0 would divide by zero and is not reported.
void ScrollList::handleScrollerDrag() {
    auto* delegate = dynamic_cast<ScrollListDelegate*>(delegate_.get());
    float maximum = calcMaxDragValue();
    if (delegate && maximum != 0) delegate->listScrolledWithDrag(drag_ / maximum);
}

bool ScrollList::ccTouchBegan(UITouch* touch, UIEvent* event) {
    CGPoint location = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
    // A touch outside the viewing rectangle is refused before the menu can look for an item under
    // it.
    if (!CGRectContainsPoint(totalRect_, location)) return false;
    firstTouch_ = location;
    return CCMenu::ccTouchBegan(touch, event);
}

void ScrollList::ccTouchMoved(UITouch* touch, UIEvent* event) {
    CGPoint location = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
    // firstTouch_ is moved on after every event, so dy is the step since the last one: touches at
    // 100, 104 and 110 give 4 and 6.
    float dy = location.y - firstTouch_.y;
    if (dy != 0 || location.x != firstTouch_.x) {
        isDragging_ = true;
        dragButtons(dy);
    }
    CCMenu::ccTouchMoved(touch, event);
    firstTouch_ = location;
}

void ScrollList::ccTouchEnded(UITouch* touch, UIEvent* event) {
    if (isDragging_) {
        // After a drag the menu is told the touch was cancelled, so letting go doesn't activate
        // the item under the finger.
        CCMenu::ccTouchCancelled(touch, event);
        endDrag();
    } else {
        CCMenu::ccTouchEnded(touch, event);
    }
    // endDrag has already set drag_ to its final value, so the delegate hears where the list will
    // come to rest.
    handleScrollerDrag();
}

void ScrollList::ccTouchCancelled(UITouch* touch, UIEvent* event) {
    CCMenu::ccTouchCancelled(touch, event);
    stopDragging();
}

} // namespace pello
