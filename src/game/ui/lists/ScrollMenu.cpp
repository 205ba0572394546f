/*
 * Stacks menu items inside a viewing rectangle and tells a tap on an item from a vertical drag. A
 * touch starts as tracking when it lands on an item and as dragging when it lands between items,
 * and its end either activates the item or works out a fling. Visibility and hit testing are tied
 * together: updateItemVisibility disables the rows outside the rectangle, and itemAt skips them.
 * The touch timing reads a clock that only update advances.
 */
#include "game/ui/lists/ScrollMenu.h"

#include "orrery/actions/CCActionManager.h"
#include "orrery/director/CCDirector.h"
#include "orrery/support/CCArray.h"
#include "platform/window/UITouch.h"

#include <cmath>

namespace pello {

Ref<ScrollMenu> ScrollMenu::menuWithItems(std::initializer_list<CCMenuItem*> items) {
    return makeAutoreleased<ScrollMenu>(items);
}

ScrollMenu::ScrollMenu(std::initializer_list<CCMenuItem*> items) : CCMenu(items) {
    totalTime_ = 0;
    // Without the per-frame update totalTime_ stands still, the interval in ccTouchEnded stays 0
    // and no fling is computed.
    scheduleUpdate();
}

ScrollMenu::~ScrollMenu() = default;

void ScrollMenu::setContentSize(CGSize size) {
    CCMenu::setContentSize(size);
    // The rectangle is taken from the position at this moment, in the parent's space. Moving the
    // menu afterwards does not refresh it, so the position has to be set before the size.
    totalRect_ =
        CGRectMake(position().x - size.width / 2, position().y - size.height / 2, size.width, size.height);
}

void ScrollMenu::alignItemsVerticallyWithPadding(float padding) {
    // The rows hang from the top of the viewing rectangle: the first one wholly inside it, since a
    // touch above the rectangle never reaches a row. Each next one lies below by half of each
    // row's own height, so that a row shrunk to fit its name keeps clear of a taller one below it.
    float y = contentSize().height / 2;
    // A negative value marks that no row has been placed yet, so the first one gets no padding.
    float previousHalf = -1;
    if (CCArray* items = children())
        for (Object* object : *items) {
            auto* item = static_cast<CCMenuItem*>(object);
            const float half = item->contentSize().height / 2;
            // With a content height of 200, rows of 40 and 20 and a padding of 10, y starts at
            // 100, the first row is centred at 80 and the second at 80 - (20 + 10 + 10) = 40.
            y -= previousHalf >= 0 ? previousHalf + padding + half : half;
            item->setPosition(CGPointMake(item->position().x, y));
            previousHalf = half;
        }
    updateItemVisibility();
}

// Tests a single point, the origin corner of the item's rect shifted by the menu's position into
// the space of totalRect_. The rest of the item may reach outside.
bool ScrollMenu::isItemInViewingArea(CCMenuItem* item) const {
    CGRect rect = item->rect();
    return CGRectContainsPoint(totalRect_,
                               CGPointMake(rect.origin.x + position().x, rect.origin.y + position().y));
}

void ScrollMenu::updateItemVisibility() {
    if (CCArray* items = children())
        for (Object* object : *items) {
            auto* item = static_cast<CCMenuItem*>(object);
            bool inside = isItemInViewingArea(item);
            item->setVisible(inside);
            item->setIsEnabled(inside);
        }
}

CCMenuItem* ScrollMenu::getItemWithIndex(unsigned index) const {
    CCArray* items = children();
    if (!items || items->count() == 0 || index >= items->count() - 1) return nullptr;
    return static_cast<CCMenuItem*>(items->objectAtIndex(index));
}

void ScrollMenu::stopMoving() {
    if (scrollAction_) {
        stopAction(scrollAction_);
        scrollAction_ = nullptr;
    }
    updateItemVisibility();
}

// The first matching child in list order wins where items overlap. The far edges are excluded, so
// an item of zero size is never hit.
CCMenuItem* ScrollMenu::itemAt(CGPoint location) const {
    CCArray* items = children();
    if (!items) return nullptr;
    for (Object* object : *items) {
        auto* item = static_cast<CCMenuItem*>(object);
        if (!item->visible() || !item->isEnabled()) continue;
        CGPoint local = item->convertToNodeSpace(location);
        CGSize size = item->rect().size;
        if (local.x >= 0 && local.y >= 0 && local.x < size.width && local.y < size.height) return item;
    }
    return nullptr;
}

bool ScrollMenu::ccTouchBegan(UITouch* touch, UIEvent*) {
    CGPoint location = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
    // Refusing while the state is not waiting keeps a second finger from disturbing a touch
    // already in progress.
    if (!CGRectContainsPoint(totalRect_, location) || state_ != kCCMenuStateWaiting || !visible())
        return false;
    // Runs before itemAt because it refreshes the enabled flags that itemAt filters on.
    stopMoving();
    selectedItem_ = itemAt(location);
    if (selectedItem_) selectedItem_->selected();
    startLocation_ = location;
    lastTouchTime_ = totalTime_;
    state_ = selectedItem_ ? kCCMenuStateTrackingTouch : kStateDragging;
    return true;
}

void ScrollMenu::ccTouchMoved(UITouch* touch, UIEvent*) {
    if (state_ == kCCMenuStateWaiting) return;
    CGPoint location = CCDirector::sharedDirector()->convertToGL(touch->locationInView());
    CGPoint d = CGPointMake(location.x - startLocation_.x, location.y - startLocation_.y);
    float distance = std::hypot(d.x, d.y);
    // Within 5 units of the start the touch is still a tap and the highlight follows the finger.
    // The start point is not moved here, so slow steps add up: from y 100, 104 is still a tap and
    // 106 turns a selected item's touch into a drag.
    if (state_ == kCCMenuStateTrackingTouch && distance <= 5) {
        CCMenuItem* under = itemAt(location);
        if (under != selectedItem_) {
            if (selectedItem_) selectedItem_->unselected();
            selectedItem_ = under;
            if (under) under->selected();
        }
        lastTouchTime_ = totalTime_;
        return;
    }
    if (distance > 5 && selectedItem_) {
        selectedItem_->unselected();
        selectedItem_ = nullptr;
        state_ = kStateDragging;
    }
    if (state_ == kStateDragging) {
        // From here on each distance is measured from the previous move, not from the first touch.
        startLocation_ = location;
        lastTouchTimeDiff_ = totalTime_ - lastTouchTime_;
        lastTouchTime_ = totalTime_;
        lastTouchPosDiff_ = d;
        moveBy(CGPointMake(0, d.y));
    }
}

void ScrollMenu::ccTouchEnded(UITouch*, UIEvent*) {
    if (state_ == kStateDragging) {
        // The last step's interval plus the time since that step, so a finger that rests for more
        // than half a second before lifting gives no fling. The lower bound guards the division.
        float t = lastTouchTimeDiff_ + (totalTime_ - lastTouchTime_);
        if (t > 0 && t <= 0.5f) {
            float dy = lastTouchPosDiff_.y;
            // Multiplying by the absolute value squares the step but keeps its direction: a step
            // of -10 over 0.1 s gives -10 * 10 / 0.1 * 1.5 * 0.02 = -30.
            moveBy(CGPointMake(0, dy * std::fabs(dy) / t * 1.5f * 0.02f), 1.5f);
        }
    } else if (state_ == kCCMenuStateTrackingTouch && selectedItem_) {
        // Held because activating the item may run code that drops it from the menu.
        Ref<CCMenuItem> item(selectedItem_);
        item->unselected();
        item->activate();
    }
    selectedItem_ = nullptr;
    state_ = kCCMenuStateWaiting;
}

void ScrollMenu::ccTouchCancelled(UITouch*, UIEvent*) {
    if (state_ == kCCMenuStateTrackingTouch && selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
    state_ = kCCMenuStateWaiting;
}

} // namespace pello
