/*
 * Turns a run loop's frame callback into a repeating call on a target. The link registers a lambda
 * holding a bare pointer to itself, so the destructor has to unregister it through invalidate().
 */
#include "platform/window/DisplayLink.h"

#include "foundation/events/RunLoop.h"

Ref<DisplayLink> DisplayLink::displayLinkWithTarget(std::function<void(DisplayLink*)> callback) {
    auto* link = new DisplayLink(std::move(callback));
    // The pool takes over the reference from new, and the returned Ref holds its own.
    link->autorelease();
    return Ref<DisplayLink>(link);
}

DisplayLink::~DisplayLink() {
    invalidate();
}

void DisplayLink::setFrameInterval(int interval) {
    frameInterval_ = interval < 1 ? 1 : interval;
    // The run loop was given the old interval at registration, so a running link registers again;
    // with interval 2 the period becomes 2/60 s.
    if (runLoop_) addToRunLoop(runLoop_);
}

void DisplayLink::addToRunLoop(RunLoop* runLoop) {
    runLoop_ = runLoop;
    runLoop_->setFrameCallback(
        [this](double time) {
            timestamp_ = time;
            // The callback may invalidate and drop the link: keep it alive for the call.
            Ref<DisplayLink> self(this);
            callback_(this);
        },
        frameInterval_ * kRefreshInterval);
}

void DisplayLink::invalidate() {
    // Makes repeated calls harmless, including the destructor's after an explicit invalidate.
    if (!runLoop_) return;
    runLoop_->clearFrameCallback();
    runLoop_ = nullptr;
}
