#pragma once
// The run progression's side of a run's start and end: a reset starts the tutorial while it has
// not been shown, else prepares the active missions; the tutorial's run, torn down after the
// tutorial finished (or during a replay), records that the tutorial was shown.
#include "game/gameplay/RunProgressionHooks.h"

namespace pello {

class ProgressionRunHooks : public RunProgressionHooks {
  public:
    void runDidReset(GameLayer* run) override;
    void runWillTearDown(GameLayer* run) override;
    // Whether a run starting now plays the tutorial.
    static bool tutorialIsDue();
};

// Installs the run hooks and registers the classes data and the HUD name ("PauseLayer").
void registerProgressionClasses();

} // namespace pello
