#pragma once

namespace pello {
// What the application's lifecycle and the run's progression ask of the run's HUD (gameplay).
class GameHUDInterface {
  public:
    virtual ~GameHUDInterface() = default;
    // Opens the pause screen when the run can pause.
    virtual void pauseGame() = 0;
    // Shows the run's coin count.
    virtual void setCoins(int /*coins*/) {}
};

} // namespace pello
