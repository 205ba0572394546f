/*
 * Runs turns on the thread that calls run(): queued calls, poll sources, due timers, then the
 * frame callback. Between turns it sleeps until the next event or, when unpaced, moves its own
 * clock there. The mutex guards just the cross-thread queue and the wake flag; timers, frame state
 * and poll sources have no lock and belong to the loop's thread. Other threads get in through
 * performOnMainThread(), which queues a call and ends a sleep.
 */
#include "foundation/events/RunLoop.h"

#include "foundation/objects/AutoreleasePool.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {
// While poll sources wait for outside events (the window), the loop never sleeps longer than this.
constexpr double kPollInterval = 0.005;
// Stands for "no timer or frame pending"; run() compares against it so that an unpaced clock is
// not advanced by this amount.
constexpr double kNothingWaits = 1e9;
} // namespace

double SystemClock::now() const {
    using namespace std::chrono;
    // The steady clock ignores changes to the wall time, so these cannot hasten or delay a timer.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Timer::fire() {
    if (valid_ && callable_) callable_(this);
}

RunLoop* RunLoop::main() {
    static RunLoop loop;
    return &loop;
}

RunLoop::RunLoop() : clock_(&systemClock_) {}

void RunLoop::setClock(Clock* clock) {
    // Keep every pending time relative to now across the switch.
    double before = clock_->now();
    clock_ = clock ? clock : &systemClock_;
    // Another clock given while unpaced ends the unpaced mode: only its own clock can be moved.
    unpaced_ = clock_ == &unpacedClock_;
    // With the old clock at 100 and the new one at 0 the shift is -100: a timer due at 102 becomes
    // due at 2, still two seconds away.
    double shift = clock_->now() - before;
    for (auto& timer : timers_)
        timer->fireTime_ += shift;
    nextFrame_ += shift;
}

void RunLoop::setUnpaced(bool unpaced) {
    if (unpaced == unpaced_) return;
    // Starting from the current time makes the shift in setClock() practically zero. It must come
    // first, while now() still reads the old clock.
    if (unpaced) unpacedClock_.set(now());
    setClock(unpaced ? &unpacedClock_ : nullptr);
}

Ref<Timer> RunLoop::scheduleTimer(double interval, bool repeats, std::function<void(Timer*)> callable) {
    auto timer = makeRef<Timer>();
    timer->callable_ = std::move(callable);
    // A negative interval counts as zero, which makes the timer due at the next turn.
    timer->interval_ = std::max(0.0, interval);
    timer->fireTime_ = now() + timer->interval_;
    timer->repeats_ = repeats;
    timers_.push_back(timer);
    return timer;
}

void RunLoop::performAfterDelay(double delay, std::function<void()> callable, const void* target) {
    Ref<Timer> timer = scheduleTimer(delay, false, [callable = std::move(callable)](Timer*) { callable(); });
    timer->target_ = target;
}

void RunLoop::cancelPerforms(const void* target) {
    // Calls scheduled without a target hold null, so a null argument cancels nothing rather than
    // all of them. Cancelled timers stay listed until runDueTimers() sweeps them out.
    for (auto& timer : timers_)
        if (timer->target_ == target && target) timer->invalidate();
}

void RunLoop::performOnMainThread(std::function<void()> callable) {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        crossThreadQueue_.push_back(std::move(callable));
    }
    // Called after the lock is released, because wake() takes the same non-recursive mutex.
    wake();
}

void RunLoop::setFrameCallback(std::function<void(double time)> callable, double interval) {
    frameCallback_ = std::move(callable);
    frameInterval_ = interval > 0 ? interval : 1.0 / 60.0;
    nextFrame_ = now(); // the first frame comes at the next turn
}

void RunLoop::clearFrameCallback() {
    frameCallback_ = nullptr;
}

void RunLoop::resetForTesting() {
    clock_ = &systemClock_;
    unpaced_ = false;
    timers_.clear();
    frameCallback_ = nullptr;
    frameInterval_ = 1.0 / 60.0;
    nextFrame_ = 0;
    // Declared outside the locked block so the callables are destroyed after unlocking; a
    // destructor that queues a call would otherwise deadlock.
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        dropped.swap(crossThreadQueue_);
        wakeRequested_ = false;
    }
    stopRequested_ = false;
}

int RunLoop::addPollSource(std::function<void()> poll) {
    int id = nextPollId_++;
    pollSources_.emplace_back(id, std::move(poll));
    return id;
}

void RunLoop::removePollSource(int id) {
    std::erase_if(pollSources_, [id](const auto& source) { return source.first == id; });
}

int RunLoop::runQueuedCalls() {
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // The calls run unlocked and may queue more. Those land in the emptied queue and wait for
        // the next turn, so a call that requeues itself cannot hold up the loop.
        calls.swap(crossThreadQueue_);
    }
    for (auto& call : calls) {
        call();
        AutoreleasePool::drainCurrent();
    }
    return static_cast<int>(calls.size());
}

void RunLoop::runPollSources() {
    // By id, so that a source removed by another source's events is not called.
    std::vector<int> ids;
    ids.reserve(pollSources_.size());
    for (const auto& source : pollSources_)
        ids.push_back(source.first);
    for (int id : ids) {
        auto it = std::find_if(pollSources_.begin(), pollSources_.end(),
                               [id](const auto& source) { return source.first == id; });
        if (it == pollSources_.end()) continue;
        // A copy, because a source may remove itself while it runs, which would destroy the stored
        // function.
        std::function<void()> poll = it->second;
        poll();
        AutoreleasePool::drainCurrent();
    }
}

int RunLoop::runDueTimers(double now) {
    // Timers scheduled while these run wait for the next turn, even with a zero interval.
    std::vector<Ref<Timer>> due;
    for (const auto& timer : timers_)
        if (timer->valid_ && timer->fireTime_ <= now) due.push_back(timer);
    // Earliest first; timers due at the same moment keep the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Ref<Timer>& a, const Ref<Timer>& b) { return a->fireTime_ < b->fireTime_; });
    int count = 0;
    for (const auto& timer : due) {
        if (!timer->valid_) continue; // invalidated by an earlier one
        if (timer->repeats_) {
            // Keep the phase; a timer that fell behind fires once and starts again from now.
            timer->fireTime_ += timer->interval_;
            // With interval 1 and fire time 10, running at 10.3 gives 11. Running at 12.5 also
            // gives 11 at first, which has passed, so the next is 13.5.
            if (timer->fireTime_ <= now) timer->fireTime_ = now + timer->interval_;
        } else {
            timer->valid_ = false;
            // A one-shot timer may still be fired by hand from within its own call.
            if (timer->callable_) timer->callable_(timer.get());
            AutoreleasePool::drainCurrent();
            ++count;
            continue;
        }
        // The next fire time is already set, so the callable can read it or invalidate the timer.
        timer->fire();
        AutoreleasePool::drainCurrent();
        ++count;
    }
    // Erased only after the calls, which may themselves add to this list.
    std::erase_if(timers_, [](const Ref<Timer>& timer) { return !timer->valid_; });
    return count;
}

int RunLoop::runFrame(double now) {
    if (!frameCallback_ || now < nextFrame_) return 0;
    // Advanced before the callback runs, so a setFrameCallback() made inside it keeps the start
    // time it sets.
    nextFrame_ += frameInterval_;
    if (nextFrame_ <= now) nextFrame_ = now + frameInterval_;
    // A copy: the callback may replace or clear itself.
    std::function<void(double)> frame = frameCallback_;
    frame(now);
    AutoreleasePool::drainCurrent();
    return 1;
}

int RunLoop::runOnce() {
    int count = runQueuedCalls();
    runPollSources();
    // Read after the queued calls and polls, so timers that came due meanwhile run in this turn.
    // Timers and the frame share this one reading.
    double time = now();
    count += runDueTimers(time);
    count += runFrame(time);
    return count;
}

void RunLoop::run() {
    running_ = true;
    // A stop() made before run() is forgotten here.
    stopRequested_ = false;
    while (!stopRequested_) {
        runOnce();
        if (stopRequested_) break;
        double wait = timeUntilNextEvent();
        if (wait <= 0) continue;
        // With nothing pending there is no time to jump to, so even an unpaced loop goes on to the
        // sleep below.
        if (unpaced_ && wait < kNothingWaits) {
            unpacedClock_.advance(wait);
            continue;
        }
        if (!pollSources_.empty()) wait = std::min(wait, kPollInterval);
        std::unique_lock<std::mutex> lock(queueMutex_);
        // The condition is also tested before sleeping, so a wake that came since the wait was
        // computed is not lost. A wait of 3 seconds sleeps at most 1, or 0.005 with poll sources,
        // and then takes another turn.
        wakeCondition_.wait_for(lock, std::chrono::duration<double>(std::min(wait, 1.0)), [this] {
            return wakeRequested_ || !crossThreadQueue_.empty() || stopRequested_;
        });
        wakeRequested_ = false;
    }
    running_ = false;
}

void RunLoop::stop() {
    // Set before waking, so the sleeper sees it when it tests its condition. The turn in progress
    // still finishes.
    stopRequested_ = true;
    wake();
}

void RunLoop::wake() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        wakeRequested_ = true;
    }
    wakeCondition_.notify_all();
}

double RunLoop::timeUntilNextEvent() const {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // A queued call is due at once, whatever the timers say.
        if (!crossThreadQueue_.empty()) return 0;
    }
    double time = now();
    double next = kNothingWaits;
    for (const auto& timer : timers_)
        if (timer->valid_) next = std::min(next, timer->fireTime_ - time);
    if (frameCallback_) next = std::min(next, nextFrame_ - time);
    // An overdue event gives 0 rather than a negative wait.
    return std::max(0.0, next);
}
