/*
 * Follows each finger from down to up and calls the matching touch handler on the view. active_
 * holds the fingers now down; moves and lifts look their finger up there and are dropped when it
 * is missing. Deliveries reuse one event object, whose time and touch list are rewritten each
 * time, so a handler that keeps the event sees it change.
 */
#include "platform/window/TouchTracker.h"

#include "platform/views/UIView.h"

#include <cmath>

namespace {
// A tap this soon and this close after the last one counts as a repeated tap.
constexpr double kMultiTapInterval = 0.35;
constexpr float kMultiTapDistance = 12.0f;
} // namespace

TouchTracker::Active* TouchTracker::find(int64_t finger) {
    for (Active& a : active_)
        if (a.finger == finger) return &a;
    return nullptr;
}

UITouch* TouchTracker::touchForFinger(int64_t finger) const {
    for (const Active& a : active_)
        if (a.finger == finger) return a.touch.get();
    return nullptr;
}

void TouchTracker::fingerDown(int64_t finger, CGPoint location, double timestamp) {
    if (find(finger)) return;
    // A view without multi-touch sees only the first finger.
    UIView* view = view_.get();
    // The rejected finger never enters active_, so its later moves and lift are ignored too.
    if (view && !view->isMultipleTouchEnabled() && !active_.empty()) return;
    auto touch = makeRef<UITouch>(view, location, timestamp);
    // Time and distance are measured from the previous accepted down, not the first: downs at 0,
    // 0.3 and 0.6 seconds on one spot count 1, 2 and 3, while a gap of 0.4 starts again at 1. A
    // negative last time means no tap yet.
    bool repeated =
        lastTapTime_ >= 0 && timestamp - lastTapTime_ <= kMultiTapInterval &&
        std::hypot(location.x - lastTapLocation_.x, location.y - lastTapLocation_.y) <= kMultiTapDistance;
    lastTapCount_ = repeated ? lastTapCount_ + 1 : 1;
    touch->setTapCount(lastTapCount_);
    lastTapLocation_ = location;
    lastTapTime_ = timestamp;
    active_.push_back({finger, touch});
    deliver(Phase::Began, touch, timestamp);
}

void TouchTracker::fingerMoved(int64_t finger, CGPoint location, double timestamp) {
    Active* a = find(finger);
    if (!a) return;
    a->touch->update(UITouchPhase::Moved, location, timestamp);
    deliver(Phase::Moved, a->touch, timestamp);
}

void TouchTracker::fingerUp(int64_t finger, CGPoint location, double timestamp) {
    Active* a = find(finger);
    if (!a) return;
    // This reference keeps the touch alive, since the erase below drops the list's own and leaves
    // `a` invalid.
    Ref<UITouch> touch = a->touch;
    touch->update(UITouchPhase::Ended, location, timestamp);
    std::erase_if(active_, [&](const Active& x) { return x.finger == finger; });
    deliver(Phase::Ended, touch, timestamp);
}

void TouchTracker::cancelAll(double timestamp) {
    if (active_.empty()) return;
    std::vector<Active> cancelled;
    // The list is emptied before the view is called, so its handler finds no active finger and a
    // nested cancelAll() does nothing.
    cancelled.swap(active_);
    TouchSet set;
    for (Active& a : cancelled) {
        a.touch->update(UITouchPhase::Cancelled, a.touch->locationInView(), timestamp);
        set.add(a.touch);
    }
    event_->setTimestamp(timestamp);
    event_->setAllTouches(set);
    if (UIView* view = view_.get()) view->touchesCancelled(set, event_);
}

void TouchTracker::deliver(Phase phase, UITouch* touch, double timestamp) {
    // The event lists every touch down during it, the one that ends included.
    TouchSet all;
    for (const Active& a : active_)
        all.add(a.touch);
    // An ended touch has already left active_, so it is added here; for a touch still in the list
    // add() ignores the duplicate.
    all.add(touch);
    event_->setTimestamp(timestamp);
    event_->setAllTouches(all);
    Ref<UIView> view = view_.lock();
    if (!view) return;
    TouchSet set{touch};
    switch (phase) {
    case Phase::Began:
        view->touchesBegan(set, event_);
        break;
    case Phase::Moved:
        view->touchesMoved(set, event_);
        break;
    case Phase::Ended:
        view->touchesEnded(set, event_);
        break;
    case Phase::Cancelled:
        view->touchesCancelled(set, event_);
        break;
    }
}
