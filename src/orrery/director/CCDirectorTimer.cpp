/*
 * Drives the director's main loop from a repeating timer on the main run loop. Starting requires
 * that no timer exists, and stopping twice does no harm.
 */
#include "orrery/director/CCDirectorTimer.h"

#include "foundation/Assert.h"

CCDirectorTimer::~CCDirectorTimer() {
    // The timer's callback captures this object, so it must not fire afterwards.
    if (animationTimer_) animationTimer_->invalidate();
}

void CCDirectorTimer::startAnimation() {
    PELLO_ASSERT(!animationTimer_, kCCDirectorIOSSource,
                 "animationTimer must be nil. Calling startAnimation twice?");
    lastUpdate_ = readClockOrLast();
    animationTimer_ =
        RunLoop::main()->scheduleTimer(animationInterval_, true, [this](Timer*) { mainLoop(); });
}

void CCDirectorTimer::stopAnimation() {
    if (!animationTimer_) return;
    animationTimer_->invalidate();
    animationTimer_ = nullptr;
}

void CCDirectorTimer::setAnimationInterval(double interval) {
    animationInterval_ = interval;
    if (animationTimer_) {
        stopAnimation();
        startAnimation();
    }
}
