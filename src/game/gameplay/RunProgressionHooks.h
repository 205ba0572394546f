#pragma once
// What the run tells the progression above it (the tutorial, the missions): a reset that starts a
// run, and the tear-down of a run. The progression installs itself at start-up; without it the
// run plays on its own.
namespace pello {

class GameLayer;

class RunProgressionHooks {
  public:
    virtual ~RunProgressionHooks() = default;
    virtual void runDidReset(GameLayer* run) = 0;
    virtual void runWillTearDown(GameLayer* run) = 0;

    static void install(RunProgressionHooks* hooks) { installed_ = hooks; }
    static RunProgressionHooks* installed() { return installed_; }

  private:
    static inline RunProgressionHooks* installed_ = nullptr;
};

} // namespace pello
