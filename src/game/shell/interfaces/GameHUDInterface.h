#pragma once

namespace pello {
// What the application's lifecycle asks of the run's HUD (gameplay).
class GameHUDInterface {
  public:
    virtual ~GameHUDInterface() = default;
    // Opens the pause screen when the run can pause.
    virtual void pauseGame() = 0;
};

} // namespace pello
