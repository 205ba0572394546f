#pragma once
// What the shell asks of the current run's game layer. The run's GameLayer (gameplay) implements
// it and registers with Manager::setGameLayer while its scene exists; the shell cannot name the
// gameplay class itself, which sits above it.
#include <string>

class GameLayerInterface {
  public:
    virtual ~GameLayerInterface() = default;
    // The level file the layer was built from, such as "standard.plist".
    virtual std::string filename() const = 0;
    // Switches the run's touch input off while input is paused, on again when released.
    virtual void setInputPause(bool paused) = 0;
    // Sets the vertical gravity of the run's physics world when that world exists.
    virtual void setWorldGravity(float gravity) = 0;
};
