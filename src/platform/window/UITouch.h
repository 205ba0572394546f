#pragma once
// The platform's touch: one object stands for one finger (or the mouse button) from the moment it
// goes down until it lifts or is cancelled, so handlers can recognise it by identity.
#include "foundation/Geometry.h"
#include "foundation/objects/Object.h"

class UIView;

enum class UITouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

class UITouch : public Object {
  public:
    UITouch(UIView* view, CGPoint location, double timestamp);

    // The location in `view`'s coordinates (points, origin at the top left); the touch's own
    // view when none is given.
    CGPoint locationInView(const UIView* view = nullptr) const;
    CGPoint previousLocationInView(const UIView* view = nullptr) const;
    UITouchPhase phase() const { return phase_; }
    double timestamp() const { return timestamp_; }
    unsigned tapCount() const { return tapCount_; }
    // The view the touch began in; not held (the view outlives its touches).
    UIView* view() const { return view_; }

    // Moves the touch on (the platform layer's input tracking calls these).
    void update(UITouchPhase phase, CGPoint location, double timestamp);
    void setTapCount(unsigned count) { tapCount_ = count; }

  private:
    CGPoint toView(CGPoint p, const UIView* view) const;

    UIView* view_;
    CGPoint location_;
    CGPoint previous_;
    UITouchPhase phase_ = UITouchPhase::Began;
    double timestamp_;
    unsigned tapCount_ = 1;
};
