#pragma once
// Callbacks for the main thread, run once per frame by the director's loop. The platform's
// stand-ins and the HTTP client answer through it, never inside the call that asked: a caller
// never sees its delegate called before its own call has returned, and every answer lands at a
// known point of the frame, before the scheduler's tick.
#include <cstddef>
#include <functional>

class MainQueue {
  public:
    // From any thread.
    static void post(std::function<void()> callback);
    // Runs, in order, what was posted before this call; what those callbacks post waits for the
    // next pump, so a callback that posts again cannot hold the frame. Main thread only.
    static int pump();
    static std::size_t pending();
    // Tests only: drops everything queued without running it.
    static void resetForTesting();
};
