#pragma once
// Turns the window's finger and mouse events into platform touches: one UITouch per finger for its
// whole life, with the phases began, moved, ended and cancelled, delivered to the view.
#include "foundation/Geometry.h"
#include "foundation/objects/Ref.h"
#include "foundation/objects/WeakRef.h"
#include "platform/views/UIView.h"
#include "platform/window/UIEvent.h"
#include "platform/window/UITouch.h"

#include <cstdint>
#include <vector>

class TouchTracker {
  public:
    explicit TouchTracker(UIView* view = nullptr) : view_(view) {}

    // The view that receives the touches; not held. Events that arrive after it is gone (the
    // application ended within the same poll) go nowhere.
    void setView(UIView* view) { view_ = view; }
    UIView* view() const { return view_.get(); }

    // Locations are in the view's points. A finger id that is already down, or one that is not
    // down, is ignored where it would break the phase order.
    void fingerDown(int64_t finger, CGPoint location, double timestamp);
    void fingerMoved(int64_t finger, CGPoint location, double timestamp);
    void fingerUp(int64_t finger, CGPoint location, double timestamp);
    // Every finger that is down is cancelled (the window lost focus or closed).
    void cancelAll(double timestamp);

    std::size_t activeCount() const { return active_.size(); }
    UITouch* touchForFinger(int64_t finger) const;

  private:
    struct Active {
        int64_t finger;
        Ref<UITouch> touch;
    };
    enum class Phase { Began, Moved, Ended, Cancelled };
    void deliver(Phase phase, UITouch* touch, double timestamp);
    Active* find(int64_t finger);

    WeakRef<UIView> view_;
    std::vector<Active> active_;
    Ref<UIEvent> event_ = makeRef<UIEvent>();
    CGPoint lastTapLocation_;
    double lastTapTime_ = -1;
    unsigned lastTapCount_ = 0;
};
