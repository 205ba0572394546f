#pragma once
// The run progression's side of a run's start and end: a reset starts the tutorial while it has
// not been shown, else prepares the active missions; the tutorial's run, torn down after the
// tutorial finished (or during a replay), records that the tutorial was shown.
#include "foundation/objects/Object.h"
#include "game/shell/interfaces/RunProgressionHooksInterface.h"

namespace pello {

// The program provides it as GameServices::runProgressionHooks, a new one each time the run asks.
class ProgressionRunHooks : public Object, public RunProgressionHooksInterface {
  public:
    // A run that is not a RunWorld (a test's stand-in) starts no tutorial or missions.
    void runDidReset(GameLayerInterface* run) override;
    void runWillTearDown(GameLayerInterface* run) override;
    // Whether a run starting now plays the tutorial.
    static bool tutorialIsDue();
};

} // namespace pello
