#pragma once
// The single switchboard that allows or forbids the three actions of the touch controls: jump,
// double jump and the lift. The tutorial switches them on one by one; every later run allows all.
// The permissions live for the process.
#include "foundation/objects/Singleton.h"

namespace pello {

class GameControlsManager : public GameSingleton<GameControlsManager> {
  public:
    static GameControlsManager* sharedGameControlsManager() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    void enableAll();
    void disableAll();
    void enableJump();
    void enableDoubleJump();
    void enableLift();
    // Forbids everything and brings a raised lift down.
    void cancelControls();

    bool jumpEnabled() const { return jumpEnabled_; }
    bool doubleJumpEnabled() const { return doubleJumpEnabled_; }
    bool liftEnabled() const { return liftEnabled_; }

  private:
    friend class GameSingleton<GameControlsManager>;
    GameControlsManager() = default;

    bool jumpEnabled_ = true;
    bool doubleJumpEnabled_ = true;
    bool liftEnabled_ = true;
};

} // namespace pello
