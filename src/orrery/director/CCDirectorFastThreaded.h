#pragma once
// The director whose frames are paced by a thread of its own: the thread asks the main thread to
// draw a frame, waits until it is drawn, and asks again at once. The scene graph, the scheduler
// and the GL context stay on the main thread, where every frame is drawn.
#include "orrery/director/CCDirectorIOS.h"

#include <memory>
#include <thread>

class CCDirectorFastThreaded : public CCDirectorIOS {
  public:
    static CCDirector* sharedDirector() { return makeShared<CCDirectorFastThreaded>(); }
    ~CCDirectorFastThreaded() override;

    // Starts the pacing thread the first time; later starts wake the same thread.
    void startAnimation() override;
    void stopAnimation() override;
    // The thread has no interval to follow: the request is only logged.
    void setAnimationInterval(double interval) override;
    bool isRunning() const;
    // The pacing thread (none before the first start).
    std::thread::id loopThreadId() const { return thread_.get_id(); }

    // The wait of the pacing thread after a paused frame, in microseconds.
    static constexpr unsigned kPausedSleepMicroseconds = 250000;

  protected:
    friend class CCDirector;
    CCDirectorFastThreaded();

  private:
    struct Loop;
    static void mainLoop(std::shared_ptr<Loop> loop);

    // Shared with the thread and with the frame requests queued on the main run loop, which may
    // outlive the director.
    std::shared_ptr<Loop> loop_;
    std::thread thread_;
};
