#pragma once
// A timer calls one operation of its target whenever its interval has elapsed. The scheduler
// makes and holds the timers; a timer does not hold its target (the scheduler's record does).
#include "foundation/objects/Callable.h"
#include "foundation/objects/Ref.h"
#include "orrery/support/ccSelector.h"

#include <string>

// An operation taking the elapsed time, with the name that identifies it among the target's
// timers. Make one with CC_SCHEDULE_SELECTOR(target, Class::method).
using SEL_SCHEDULE = FloatSelector;
#define CC_SCHEDULE_SELECTOR(target, method) CC_SELECTOR(target, method)

class CCTimer : public Object {
  public:
    // Released when the current event ends unless held. Without an interval it is 0.
    static Ref<CCTimer> timerWithTarget(Object* target, const SEL_SCHEDULE& selector);
    static Ref<CCTimer> timerWithTarget(Object* target, const SEL_SCHEDULE& selector, float interval);

    // initWithTarget:selector:interval: the operation is resolved here, once.
    CCTimer(Object* target, const SEL_SCHEDULE& selector, float interval = 0);

    // One frame: the first tick after scheduling measures nothing; afterwards the elapsed time
    // accumulates and the operation is called with it once it reaches the interval.
    void update(float dt);

    float interval() const { return interval_; }
    void setInterval(float interval) { interval_ = interval; }
    float elapsed() const { return elapsed_; }
    Object* target() const { return target_; }
    const std::string& selectorName() const { return selector_.name; }

    std::string description() const override;

  private:
    Object* target_; // not held: the scheduler's record holds it
    SEL_SCHEDULE selector_;
    float elapsed_ = -1;
    float interval_ = 0;
};
