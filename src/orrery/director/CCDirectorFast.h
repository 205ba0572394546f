#pragma once
// The director that draws as fast as it can: one call on the main run loop that keeps drawing
// frames, turning the run loop (timers, queued calls, window events) between them, until the
// animation is stopped.
#include "orrery/director/CCDirectorIOS.h"

class CCDirectorFast : public CCDirectorIOS {
  public:
    static CCDirector* sharedDirector() { return makeShared<CCDirectorFast>(); }

    void startAnimation() override;
    void stopAnimation() override { isRunning_ = false; }
    // The loop has no interval to follow: the request is only logged.
    void setAnimationInterval(double interval) override;
    // Draws frames until the animation stops; a call made while the loop already runs (a start
    // queued again from inside it) returns at once.
    void mainLoop();
    bool isRunning() const { return isRunning_; }

    // The sleep of a paused frame, in microseconds.
    static constexpr unsigned kPausedSleepMicroseconds = 250000;

  protected:
    friend class CCDirector;
    CCDirectorFast() = default;

  private:
    // Turns the main run loop until a turn handles nothing.
    static void runPendingEvents();

    bool isRunning_ = false;
    bool inMainLoop_ = false;
};
