/*
 * Ties frame drawing to a display link that exists only while animation runs. Starting creates it,
 * and stopping invalidates and drops it.
 */
#include "orrery/director/CCDirectorDisplayLink.h"

#include "foundation/Assert.h"
#include "foundation/events/RunLoop.h"

#include <cmath>

CCDirectorDisplayLink::~CCDirectorDisplayLink() {
    // The link's callback captures a bare this, so it must not fire once the director is gone.
    if (displayLink_) displayLink_->invalidate();
}

void CCDirectorDisplayLink::startAnimation() {
    PELLO_ASSERT(!displayLink_, kCCDirectorIOSSource,
                 "displayLink must be nil. Calling startAnimation twice?");
    lastUpdate_ = readClockOrLast();
    displayLink_ = DisplayLink::displayLinkWithTarget([this](DisplayLink* sender) { mainLoop(sender); });
    // 1 refresh for 1/60 s, 15 for the pause interval of 0.25 s.
    displayLink_->setFrameInterval(int(std::floor(animationInterval_ * 60.0)));
    displayLink_->addToRunLoop(RunLoop::main());
}

void CCDirectorDisplayLink::stopAnimation() {
    if (!displayLink_) return;
    displayLink_->invalidate();
    displayLink_ = nullptr;
}

void CCDirectorDisplayLink::setAnimationInterval(double interval) {
    animationInterval_ = interval;
    if (displayLink_) {
        // Stopping first clears displayLink_, which startAnimation asserts is null. With no link,
        // the stored interval waits for the next start.
        stopAnimation();
        startAnimation();
    }
}
