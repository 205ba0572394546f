/*
 * Pairs a targeted delegate with the touches it has claimed. The dispatcher calls claim when the
 * delegate accepts a touch's beginning, asks hasClaimed in the later phases, and calls forget once
 * the touch has ended or been cancelled.
 */
#include "orrery/touch/CCTargetedTouchHandler.h"

#include <algorithm>

Ref<CCTargetedTouchHandler> CCTargetedTouchHandler::handlerWithDelegate(CCTargetedTouchDelegate* delegate,
                                                                        int32_t priority,
                                                                        bool swallowsTouches) {
    auto handler = makeAutoreleased<CCTargetedTouchHandler>();
    handler->initWithDelegate(delegate, priority, swallowsTouches);
    return handler;
}

bool CCTargetedTouchHandler::initWithDelegate(CCTargetedTouchDelegate* delegate, int32_t priority,
                                              bool swallowsTouches) {
    CCTouchHandler::initWithDelegate(dynamic_cast<Object*>(delegate), priority);
    targetedDelegate_ = delegate;
    swallowsTouches_ = swallowsTouches;
    // Room for two touches is set aside up front; it is no limit.
    claimedTouches_.reserve(2);
    setEnabledSelectors(delegate->targetedTouchPhases() & kCCTouchSelectorAllBits);
    return true;
}

bool CCTargetedTouchHandler::hasClaimed(const UITouch* touch) const {
    return std::any_of(claimedTouches_.begin(), claimedTouches_.end(),
                       [touch](const Ref<UITouch>& claimed) { return claimed.get() == touch; });
}

void CCTargetedTouchHandler::claim(UITouch* touch) {
    // A touch is listed at most once, so claimedCount counts distinct touches.
    if (!hasClaimed(touch)) claimedTouches_.emplace_back(touch);
}

void CCTargetedTouchHandler::forget(const UITouch* touch) {
    // Forgetting a touch that was not claimed changes nothing.
    std::erase_if(claimedTouches_, [touch](const Ref<UITouch>& claimed) { return claimed.get() == touch; });
}
