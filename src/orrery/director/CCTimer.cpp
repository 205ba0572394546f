#include "orrery/director/CCTimer.h"

#include "orrery/support/ccUtils.h"

#include <cstdio>

Ref<CCTimer> CCTimer::timerWithTarget(Object* target, const SEL_SCHEDULE& selector) {
    return makeAutoreleased<CCTimer>(target, selector, 0.0f);
}

Ref<CCTimer> CCTimer::timerWithTarget(Object* target, const SEL_SCHEDULE& selector, float interval) {
    return makeAutoreleased<CCTimer>(target, selector, interval);
}

CCTimer::CCTimer(Object* target, const SEL_SCHEDULE& selector, float interval)
    : target_(target), selector_(selector), elapsed_(-1), interval_(interval) {}

void CCTimer::update(float dt) {
    if (elapsed_ == -1)
        elapsed_ = 0;
    else
        elapsed_ += dt;
    if (elapsed_ >= interval_) {
        // The excess over the interval is dropped, not carried over. The call may unschedule
        // this timer: the scheduler keeps it alive until the call has returned.
        selector_.call(elapsed_);
        elapsed_ = 0;
    }
}

std::string CCTimer::description() const {
    char text[256];
    std::snprintf(text, sizeof text, "<%s = %08X | target:%s selector:(%s)>", ccClassName(this).c_str(),
                  ccAddressBits(this), ccClassName(target_).c_str(), selector_.name.c_str());
    return text;
}
