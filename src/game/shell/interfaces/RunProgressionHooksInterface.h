#pragma once
// What the run tells the progression above it (the tutorial, the missions): a reset that starts a
// run, and the tear-down of a run. The run (gameplay) asks GameServices::runProgressionHooks; the
// progression provides it, and without it the run plays on its own.
#include "game/shell/interfaces/GameLayerInterface.h"

namespace pello {

class RunProgressionHooksInterface {
  public:
    virtual ~RunProgressionHooksInterface() = default;
    virtual void runDidReset(GameLayerInterface* run) = 0;
    virtual void runWillTearDown(GameLayerInterface* run) = 0;
};

} // namespace pello
