/*
 * Paces frames from a second thread while the drawing itself stays on the main one. The thread
 * waits until the animation runs, queues one request on the main run loop, waits for that request
 * to report back, and only then queues the next. Both sides talk through one Loop, whose flags
 * change under its mutex and whose condition variable wakes the waiting thread.
 */
#include "orrery/director/CCDirectorFastThreaded.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/events/RunLoop.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

struct CCDirectorFastThreaded::Loop {
    std::mutex mutex;
    std::condition_variable wake;
    bool running = false;
    bool cancelled = false;
    bool frameDrawn = false;
    bool paused = false;
    // Read and cleared on the main thread only.
    CCDirectorFastThreaded* director = nullptr;
};

CCDirectorFastThreaded::CCDirectorFastThreaded() : loop_(std::make_shared<Loop>()) {
    loop_->director = this;
}

CCDirectorFastThreaded::~CCDirectorFastThreaded() {
    {
        std::lock_guard<std::mutex> lock(loop_->mutex);
        // Nothing sets this back to false, and both long waits and the paused one test it, so the
        // thread ends from whichever it is in.
        loop_->cancelled = true;
        loop_->running = false;
        loop_->director = nullptr;
    }
    loop_->wake.notify_all();
    // The lock is released by now: the woken thread has to take the mutex again before it can see
    // cancelled and return, so joining under the lock would hang.
    if (thread_.joinable()) thread_.join();
}

bool CCDirectorFastThreaded::isRunning() const {
    std::lock_guard<std::mutex> lock(loop_->mutex);
    return loop_->running;
}

void CCDirectorFastThreaded::startAnimation() {
    PELLO_ASSERT(!isRunning(), kCCDirectorIOSSource, "isRunning must be NO. Calling startAnimation twice?");
    lastUpdate_ = readClockOrLast();
    {
        std::lock_guard<std::mutex> lock(loop_->mutex);
        loop_->running = true;
    }
    loop_->wake.notify_all();
    // One thread for the director's life: a second one would double the frames.
    if (!thread_.joinable()) thread_ = std::thread(mainLoop, loop_);
}

void CCDirectorFastThreaded::stopAnimation() {
    {
        std::lock_guard<std::mutex> lock(loop_->mutex);
        loop_->running = false;
    }
    loop_->wake.notify_all();
}

void CCDirectorFastThreaded::setAnimationInterval(double) {
    orreryLog("FastDirector doesn't support setAnimationInterval, yet");
}

void CCDirectorFastThreaded::mainLoop(std::shared_ptr<Loop> loop) {
    std::unique_lock<std::mutex> lock(loop->mutex);
    while (true) {
        loop->wake.wait(lock, [&] { return loop->cancelled || loop->running; });
        if (loop->cancelled) return;
        // Cleared before the request is queued. Left true from the last frame, it would end the
        // wait below at once and requests would pile up on the main run loop.
        loop->frameDrawn = false;
        lock.unlock();
        RunLoop::main()->performOnMainThread([loop] {
            // On the main thread: the director is there unless it has been destroyed, and a stop
            // asked for since the request means no frame.
            CCDirectorFastThreaded* director = loop->director;
            bool draw;
            {
                std::lock_guard<std::mutex> guard(loop->mutex);
                draw = director && loop->running;
            }
            bool paused = false;
            if (draw) {
                // Drawn with the mutex free, so that a scene may call stopAnimation, which locks
                // it, from inside its own frame.
                director->drawScene();
                paused = director->isPaused();
            }
            {
                std::lock_guard<std::mutex> guard(loop->mutex);
                // Set even when nothing was drawn. After a stop the thread still waits for this
                // answer before it goes back to waiting for a start.
                loop->frameDrawn = true;
                loop->paused = paused;
            }
            loop->wake.notify_all();
        });
        lock.lock();
        loop->wake.wait(lock, [&] { return loop->cancelled || loop->frameDrawn; });
        if (loop->cancelled) return;
        if (loop->paused) {
            // Only cancelling cuts this wait short, so a resumed director may sit out the rest of
            // the 250000 microseconds, a quarter of a second, before its next frame.
            loop->wake.wait_for(lock, std::chrono::microseconds(kPausedSleepMicroseconds),
                                [&] { return loop->cancelled; });
        }
    }
}
