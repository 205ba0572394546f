#pragma once
// The game's central object. Only what the savegame, tuning-value and pause code reach through it
// is here so far: the current run's game layer and the two global scale factors. Start-up,
// device classification and the rest of the central object build on this class.
#include "foundation/Singleton.h"
#include "game/shell/GameLayerInterface.h"

// The global scale factors of lengths (layout and physics); 1.0 until the device is classified.
extern float deviceScale;
extern float physicsScale;

class Manager : public GameSingleton<Manager> {
  public:
    static Manager* sharedManager() { return sharedInstance(); }

    // The current run, or none. Not held: the run registers itself when it builds its scene and
    // clears the registration when it tears its data down.
    GameLayerInterface* gameLayer() const { return gameLayer_; }
    void setGameLayer(GameLayerInterface* gameLayer) { gameLayer_ = gameLayer; }

  private:
    GameLayerInterface* gameLayer_ = nullptr;
};
