#pragma once
// The display link: a callback once per display refresh (60 Hz) or every n-th refresh, driven by
// the frame callback of a run loop. Invalidating it (or destroying it) stops the calls.
#include "foundation/objects/Ref.h"

#include <functional>

class RunLoop;

class DisplayLink : public Object {
  public:
    static constexpr double kRefreshInterval = 1.0 / 60.0;

    static Ref<DisplayLink> displayLinkWithTarget(std::function<void(DisplayLink*)> callback);
    ~DisplayLink() override;

    // Refreshes between calls; values below 1 count as 1.
    void setFrameInterval(int interval);
    int frameInterval() const { return frameInterval_; }
    // Starts the calls on `runLoop`'s frame callback (it has one slot: a second link replaces the first).
    void addToRunLoop(RunLoop* runLoop);
    void invalidate();
    bool isValid() const { return runLoop_ != nullptr; }
    // The run loop's time of the current call.
    double timestamp() const { return timestamp_; }

  private:
    explicit DisplayLink(std::function<void(DisplayLink*)> callback) : callback_(std::move(callback)) {}
    std::function<void(DisplayLink*)> callback_;
    RunLoop* runLoop_ = nullptr;
    int frameInterval_ = 1;
    double timestamp_ = 0;
};
