#pragma once
// The three requests the touch controls make of the run.
namespace pello {

class GameControlsDelegate {
  public:
    virtual ~GameControlsDelegate() = default;
    // Jump (the runner's jump).
    virtual void notifyPlayerJump() = 0;
    // Raise the lift ahead of the runner.
    virtual void notifyPlatformsGravityChanged() = 0;
    // Lower the lift that is raised.
    virtual void changeGravityOfMovingPlatform() = 0;
};

} // namespace pello
