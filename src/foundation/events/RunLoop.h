#pragma once
// The main run loop: timers (repeating and one-shot), delayed calls, calls queued from other
// threads, a frame callback slot (the display link), and poll sources (window events). Time
// comes from a clock that tests can drive by hand. After every event the loop drains the
// autorelease pool.
#include "foundation/objects/Ref.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Seconds on a monotonic time line.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SystemClock : public Clock {
  public:
    double now() const override;
};

// A clock that moves only when told to (tests).
class ManualClock : public Clock {
  public:
    double now() const override { return time_; }
    void advance(double seconds) { time_ += seconds; }
    void set(double seconds) { time_ = seconds; }

  private:
    double time_ = 0;
};

class Timer : public Object {
  public:
    void invalidate() { valid_ = false; }
    bool isValid() const { return valid_; }
    double interval() const { return interval_; }
    double fireTime() const { return fireTime_; }
    bool repeats() const { return repeats_; }
    void fire(); // calls the callable now (does not change the schedule)

  private:
    friend class RunLoop;
    std::function<void(Timer*)> callable_;
    double interval_ = 0;
    double fireTime_ = 0;
    bool repeats_ = false;
    bool valid_ = true;
    const void* target_ = nullptr;
};

class RunLoop {
  public:
    static RunLoop* main();

    // Replaces the clock (owned by the caller, must outlive its use); null restores the system clock.
    void setClock(Clock* clock);
    Clock* clock() const { return clock_; }
    double now() const { return clock_->now(); }

    // A timer that first fires `interval` seconds from now; a repeating one then fires every
    // interval (one call per interval that passed, never a burst of catch-up calls).
    Ref<Timer> scheduleTimer(double interval, bool repeats, std::function<void(Timer*)> callable);
    // A one-shot call after `delay` seconds, under a target so it can be cancelled.
    void performAfterDelay(double delay, std::function<void()> callable, const void* target = nullptr);
    void cancelPerforms(const void* target);

    // From any thread: runs on the main thread at the next turn of the loop.
    void performOnMainThread(std::function<void()> callable);

    // The display link: called with the current time once per frame interval while set.
    void setFrameCallback(std::function<void(double time)> callable, double interval = 1.0 / 60.0);
    void clearFrameCallback();
    bool hasFrameCallback() const { return static_cast<bool>(frameCallback_); }

    // Poll sources are asked on every turn (the window's event queue); they run their events.
    int addPollSource(std::function<void()> poll);
    void removePollSource(int id);

    // Runs every event that is due now, once. Answers the number of events run.
    int runOnce();
    // Runs until stop(), sleeping until the next event is due.
    void run();
    // Unpaced, the loop keeps a clock of its own and moves it to the next timer, delayed call or
    // frame instead of sleeping: the same events in the same order and spacing, as fast as the
    // machine runs them (headless runs on the fixed step). It still sleeps when nothing is due.
    void setUnpaced(bool unpaced);
    bool isUnpaced() const { return unpaced_; }
    void stop();
    bool isRunning() const { return running_; }
    // Whether stop() was asked for since run() began.
    bool stopRequested() const { return stopRequested_; }

    // Seconds until the next timer, delayed call or frame (a large number when nothing waits).
    double timeUntilNextEvent() const;

    // Tests only: the loop as a new process has it (system clock, no timer, delayed or queued
    // call, frame callback), so that nothing one test scheduled fires in the next. Poll sources
    // stay: their owners remove them.
    void resetForTesting();

  private:
    RunLoop();
    void wake();
    int runQueuedCalls();
    void runPollSources();
    int runDueTimers(double now);
    int runFrame(double now);

    Clock* clock_;
    SystemClock systemClock_;
    ManualClock unpacedClock_;
    bool unpaced_ = false;
    // Timers and delayed calls, in the order they were scheduled.
    std::vector<Ref<Timer>> timers_;
    std::function<void(double)> frameCallback_;
    double frameInterval_ = 1.0 / 60.0;
    double nextFrame_ = 0;
    std::vector<std::pair<int, std::function<void()>>> pollSources_;
    int nextPollId_ = 1;
    bool running_ = false;
    std::atomic<bool> stopRequested_{false};

    // Guards the cross-thread queue; the condition wakes a sleeping run().
    mutable std::mutex queueMutex_;
    std::condition_variable wakeCondition_;
    bool wakeRequested_ = false;
    std::vector<std::function<void()>> crossThreadQueue_;
};
