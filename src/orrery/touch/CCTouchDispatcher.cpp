/*
 * Hands each reported set of touches to the registered handlers. The four phase methods forward to
 * touches, which first offers each touch to the targeted handlers and then gives the standard
 * handlers those that were not swallowed. While it runs, locked_ makes the add and remove methods
 * queue their work, and the end of the step applies the queues. The lists must stay sorted by
 * priority, because the walk simply follows their order.
 */
#include "orrery/touch/CCTouchDispatcher.h"

#include "foundation/Assert.h"

#include <algorithm>
#include <mutex>

namespace {
std::mutex& creationLock() {
    static std::mutex lock;
    return lock;
}
} // namespace

CCTouchDispatcher* CCTouchDispatcher::sharedDispatcher() {
    std::lock_guard<std::mutex> guard(creationLock());
    return sharedInstance();
}

void CCTouchDispatcher::purgeSharedDispatcher() {
    std::lock_guard<std::mutex> guard(creationLock());
    purgeSharedInstance();
}

CCTouchDispatcher::CCTouchDispatcher() {
    targetedHandlers_.reserve(8);
    standardHandlers_.reserve(4);
    handlersToAdd_.reserve(8);
    handlersToRemove_.reserve(8);
}

// The index counts the handlers of strictly smaller priority, so the newcomer lands before its
// equals: adding 0 to -1, 0, 5 gives index 1. The assertion covers this list only; a delegate may
// have a handler in the other one as well.
template <class H> void CCTouchDispatcher::forceAddHandler(H* handler, std::vector<Ref<H>>& list) {
    std::size_t index = 0;
    for (const Ref<H>& existing : list) {
        if (existing->priority() < handler->priority()) ++index;
        PELLO_ASSERT(existing->delegate() != handler->delegate(), kCCTouchDispatcherSource,
                     "Delegate already added to touch dispatcher.");
    }
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), Ref<H>(handler));
}

// Whatever is not targeted is cast to a standard handler unchecked, so the queue may hold only
// these two kinds.
void CCTouchDispatcher::forceAddHandler(CCTouchHandler* handler) {
    if (auto* targeted = dynamic_cast<CCTargetedTouchHandler*>(handler))
        forceAddHandler(targeted, targetedHandlers_);
    else
        forceAddHandler(static_cast<CCStandardTouchHandler*>(handler), standardHandlers_);
}

void CCTouchDispatcher::addTargetedDelegate(CCTargetedTouchDelegate* delegate, int32_t priority,
                                            bool swallowsTouches) {
    auto handler = CCTargetedTouchHandler::handlerWithDelegate(delegate, priority, swallowsTouches);
    // The queue's reference keeps the autoreleased handler alive until the step ends.
    if (locked_) {
        handlersToAdd_.emplace_back(handler.get());
        toAdd_ = true;
    } else {
        forceAddHandler(handler.get(), targetedHandlers_);
    }
}

void CCTouchDispatcher::addStandardDelegate(CCStandardTouchDelegate* delegate, int32_t priority) {
    auto handler = CCStandardTouchHandler::handlerWithDelegate(delegate, priority);
    if (locked_) {
        handlersToAdd_.emplace_back(handler.get());
        toAdd_ = true;
    } else {
        forceAddHandler(handler.get(), standardHandlers_);
    }
}

// One match per list is enough, as forceAddHandler asserts that a delegate appears there only
// once.
void CCTouchDispatcher::forceRemoveDelegate(Object* delegate) {
    auto removeFirst = [delegate](auto& list) {
        auto found = std::find_if(list.begin(), list.end(), [delegate](const auto& handler) {
            return handler->delegate() == delegate;
        });
        if (found != list.end()) list.erase(found);
    };
    removeFirst(targetedHandlers_);
    removeFirst(standardHandlers_);
}

void CCTouchDispatcher::removeDelegate(Object* delegate) {
    if (!delegate) return;
    // The queued reference keeps the delegate alive, and since its handler stays listed, it can
    // still receive touches until the step ends.
    if (locked_) {
        handlersToRemove_.emplace_back(delegate);
        toRemove_ = true;
    } else {
        forceRemoveDelegate(delegate);
    }
}

void CCTouchDispatcher::forceRemoveAllDelegates() {
    standardHandlers_.clear();
    targetedHandlers_.clear();
}

void CCTouchDispatcher::removeAllDelegates() {
    if (locked_)
        toQuit_ = true;
    else
        forceRemoveAllDelegates();
}

CCTouchHandler* CCTouchDispatcher::findHandler(Object* delegate) const {
    for (const auto& handler : targetedHandlers_)
        if (handler->delegate() == delegate) return handler.get();
    for (const auto& handler : standardHandlers_)
        if (handler->delegate() == delegate) return handler.get();
    return nullptr;
}

template <class H> void CCTouchDispatcher::rearrangeHandlers(std::vector<Ref<H>>& list) {
    // Stable, so handlers of equal priority keep their order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Ref<H>& a, const Ref<H>& b) { return a->priority() < b->priority(); });
}

void CCTouchDispatcher::setPriority(int32_t priority, Object* delegate) {
    PELLO_ASSERT(delegate != nullptr, kCCTouchDispatcherSource, "Got nil touch delegate!");
    // A delegate still waiting in handlersToAdd_ is not found. For one in both lists, only the
    // targeted handler changes.
    CCTouchHandler* handler = findHandler(delegate);
    PELLO_ASSERT(handler != nullptr, kCCTouchDispatcherSource, "Delegate not found!");
    handler->setPriority(priority);
    // Unlike a new registration, a handler moved to an occupied priority does not jump ahead of
    // its equals: with A 0, B 1, C 2, setting C to 1 leaves it after B.
    rearrangeHandlers(targetedHandlers_);
    rearrangeHandlers(standardHandlers_);
}

void CCTouchDispatcher::touches(const TouchSet& touches, UIEvent* event, int phase) {
    PELLO_ASSERT(phase >= 0 && phase < 4, kCCTouchDispatcherSource, "Invalid idx value");
    const int phaseBit = 1 << phase;

    locked_ = true;
    const bool hasTargeted = !targetedHandlers_.empty();
    const bool hasStandard = !standardHandlers_.empty();
    // A copy is needed only when both kinds exist, as a swallowed touch must then be hidden from
    // the standard handlers; removing it from touches itself would disturb the set being walked.
    const bool copied = hasTargeted && hasStandard;
    if (copied) workingSet_ = touches;
    const TouchSet& working = copied ? workingSet_ : touches;

    if (hasTargeted) {
        for (const Ref<UITouch>& touchRef : touches) {
            UITouch* touch = touchRef.get();
            for (const Ref<CCTargetedTouchHandler>& handler : targetedHandlers_) {
                bool claimed = false;
                if (phase == kCCTouchBegan) {
                    claimed = handler->targetedDelegate()->ccTouchBegan(touch, event);
                    if (claimed) handler->claim(touch);
                } else if (handler->hasClaimed(touch)) {
                    // Counts as claimed even if the delegate does not answer this phase, so the
                    // touch is still swallowed.
                    claimed = true;
                    if (handler->enabledSelectors() & phaseBit) {
                        CCTargetedTouchDelegate* delegate = handler->targetedDelegate();
                        if (phase == kCCTouchMoved)
                            delegate->ccTouchMoved(touch, event);
                        else if (phase == kCCTouchEnded)
                            delegate->ccTouchEnded(touch, event);
                        else
                            delegate->ccTouchCancelled(touch, event);
                    }
                    // The claim is dropped only after the delegate has been told. Phase 2 gives
                    // bit 4 and phase 3 bit 8, so a move, bit 2, keeps it.
                    if (phaseBit & (kCCTouchSelectorEndedBit | kCCTouchSelectorCancelledBit))
                        handler->forget(touch);
                }
                if (claimed && handler->swallowsTouches()) {
                    if (copied) workingSet_.remove(touch);
                    // Leaves out the later targeted handlers for this touch only; the next touch
                    // starts again from the first handler.
                    break;
                }
            }
        }
    }

    if (hasStandard && !working.empty()) {
        for (const Ref<CCStandardTouchHandler>& handler : standardHandlers_) {
            if (!(handler->enabledSelectors() & phaseBit)) continue;
            CCStandardTouchDelegate* delegate = handler->standardDelegate();
            switch (phase) {
            case kCCTouchBegan:
                delegate->ccTouchesBegan(working, event);
                break;
            case kCCTouchMoved:
                delegate->ccTouchesMoved(working, event);
                break;
            case kCCTouchEnded:
                delegate->ccTouchesEnded(working, event);
                break;
            default:
                delegate->ccTouchesCancelled(working, event);
                break;
            }
        }
    }

    if (copied) workingSet_.clear();
    // Unlocked before the queues are applied, so that a registration made while a delegate is
    // destroyed acts at once instead of waiting for another step.
    locked_ = false;

    // Removals go before additions, so a delegate removed and added again in one step ends up
    // registered and does not trip the duplicate assertion.
    if (toRemove_) {
        toRemove_ = false;
        // Taken out first: a removed delegate may be the last holder of objects that register
        // or remove others while they are destroyed.
        auto removals = std::move(handlersToRemove_);
        handlersToRemove_.clear();
        for (const Ref<Object>& delegate : removals)
            forceRemoveDelegate(delegate.get());
    }
    if (toAdd_) {
        toAdd_ = false;
        auto additions = std::move(handlersToAdd_);
        handlersToAdd_.clear();
        for (const Ref<CCTouchHandler>& handler : additions)
            forceAddHandler(handler.get());
    }
    // Applied last, so it also drops the handlers added in the same step.
    if (toQuit_) {
        toQuit_ = false;
        forceRemoveAllDelegates();
    }
}

void CCTouchDispatcher::touchesBegan(const TouchSet& touches, UIEvent* event) {
    // The explicit this-> is needed because the parameter hides the method of the same name.
    if (dispatchEvents_) this->touches(touches, event, kCCTouchBegan);
}
void CCTouchDispatcher::touchesMoved(const TouchSet& touches, UIEvent* event) {
    if (dispatchEvents_) this->touches(touches, event, kCCTouchMoved);
}
void CCTouchDispatcher::touchesEnded(const TouchSet& touches, UIEvent* event) {
    if (dispatchEvents_) this->touches(touches, event, kCCTouchEnded);
}
void CCTouchDispatcher::touchesCancelled(const TouchSet& touches, UIEvent* event) {
    if (dispatchEvents_) this->touches(touches, event, kCCTouchCancelled);
}
