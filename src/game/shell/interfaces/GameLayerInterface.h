#pragma once
// What the shell asks of the current run's game layer. The run's GameLayer (gameplay) implements
// it, is made through GameServices::gameLayer and registers with Manager::setGameLayer while its
// scene exists; the shell cannot name the gameplay class itself, which sits above it.
#include <string>

namespace pello {

class GameHUDInterface;
class PauseSystem;

class GameLayerInterface {
  public:
    virtual ~GameLayerInterface() = default;
    // The level file the layer was built from, such as "standard.plist".
    virtual std::string filename() const = 0;
    // Switches the run's touch input off while input is paused, on again when released.
    virtual void setInputPause(bool paused) = 0;
    // Sets the vertical gravity of the run's physics world when that world exists.
    virtual void setWorldGravity(float gravity) = 0;

    // What the menu manager and the application's lifecycle ask of the run. A run overrides them;
    // the defaults are those of a run without a HUD or pause registry.
    // Builds the run from the enciphered bundle level, or from a plain list at an address.
    virtual bool initFromFile(const std::string& levelFile) { return false; }
    virtual bool initFromURL(const std::string& address) { return false; }
    // NO while the run is resetting.
    virtual bool isPlayMode() const { return true; }
    virtual GameHUDInterface* gameHud() const { return nullptr; }
    // NO once the run's end screen has been shown.
    virtual bool canPauseGame() const { return false; }
    virtual PauseSystem* pauseSystem() const { return nullptr; }
    virtual void notifyResignActive() {}
    // The run's time step of the current frame: 0 while the run is paused or its time frozen.
    // Animations made during a run stand still while it is not greater than 0.
    virtual float delta() const { return 1.0f / 60; }
};

} // namespace pello
