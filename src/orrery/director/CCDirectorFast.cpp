#include "orrery/director/CCDirectorFast.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"
#include "foundation/objects/AutoreleasePool.h"

#include <chrono>
#include <thread>

void CCDirectorFast::startAnimation() {
    PELLO_ASSERT(!isRunning_, kCCDirectorIOSSource, "isRunning must be NO. Calling startAnimation twice?");
    lastUpdate_ = readClockOrLast();
    isRunning_ = true;
    // Queued, not called: the caller (a launch, a scene start) finishes its event first.
    // The director may be gone by then: nothing is made to answer the call.
    RunLoop::main()->performOnMainThread([] {
        if (!CCDirector::hasSharedDirector()) return;
        if (auto* director = dynamic_cast<CCDirectorFast*>(CCDirector::sharedDirector()))
            director->mainLoop();
    });
}

void CCDirectorFast::setAnimationInterval(double) {
    orreryLog("FastDirectory doesn't support setAnimationInterval, yet");
}

namespace {
// Inside RunLoop::run, a stop asked for ends the loop as it ends run itself.
bool runLoopStopping() {
    RunLoop* loop = RunLoop::main();
    return loop->isRunning() && loop->stopRequested();
}
} // namespace

void CCDirectorFast::runPendingEvents() {
    while (RunLoop::main()->runOnce() > 0 && !runLoopStopping()) {
    }
}

void CCDirectorFast::mainLoop() {
    if (inMainLoop_) return;
    inMainLoop_ = true;
    // Kept alive across the loop: an event handled between frames may end the director.
    Ref<CCDirector> self(this);
    while (isRunning_ && !runLoopStopping()) {
        AutoreleasePool frame;
        runPendingEvents();
        // An event may have stopped the animation or ended the director: no frame after that.
        if (!isRunning_) break;
        if (isPaused_) std::this_thread::sleep_for(std::chrono::microseconds(kPausedSleepMicroseconds));
        drawScene();
        runPendingEvents();
    }
    inMainLoop_ = false;
}
