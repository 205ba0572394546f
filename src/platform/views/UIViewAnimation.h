#pragma once
// The platform's view animations (animateWithDuration:animations:completion:) on the game's
// clock: nothing moves until `advanceAll` is called with a frame's time, which the engine's
// overlay host does once per drawn frame with the director's frame time, so an animation never
// follows the wall clock. `step` gets the fraction done (0 to 1, linear) at the start and at
// every advance; the completion comes through MainQueue once the fraction reaches 1. Main
// thread only.
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <cstddef>
#include <functional>

class UIViewAnimation : public Object {
  public:
    using Step = std::function<void(float fraction)>;

    // `step` may be empty (a plain delay on the animation clock). Runs step(0) at once; held by
    // the list of running animations until it ends or is cancelled.
    static Ref<UIViewAnimation> animate(double seconds, Step step, std::function<void()> completion);
    // Stops it where it stands, without its completion.
    void cancel();
    bool isRunning() const { return running_; }

    // Moves every running animation on by `seconds` (negative counts as 0), in start order.
    static void advanceAll(double seconds);
    // Seconds the animation clock has advanced since the process began (the spinners' turn).
    static double clock();
    static std::size_t runningCount();
    // Tests only: drops every running animation and sets the clock to 0.
    static void resetForTesting();

    UIViewAnimation(double seconds, Step step, std::function<void()> completion);

  private:
    void advance(double seconds);

    double seconds_;
    double elapsed_ = 0;
    Step step_;
    std::function<void()> completion_;
    bool running_ = false;
};
