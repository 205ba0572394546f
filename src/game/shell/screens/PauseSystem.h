#pragma once
// A run's pause requests: named entries over three independent channels, merged so that a
// channel is paused while any entry holds it. A change of a merged channel posts its notification
// ("InputPauseChanged", "TimePauseChanged", "LoopedSoundsPauseChanged", in that order, with the
// registry as object); the input channel also switches the run's touches.
#include "foundation/objects/Callable.h"
#include "game/shell/screens/PauseSystemEntry.h"

#include <map>
#include <string>

namespace pello {

class PauseSystem : public Object {
  public:
    PauseSystem();
    static Ref<PauseSystem> create() { return makeRef<PauseSystem>(); }

    // A second request under a name replaces its flags; it does not merge with them.
    void pause(const std::string& name, bool input, bool time, bool loopedSounds);
    // The callback runs when the entry is released, while the entry is still in force. A request
    // without a callback keeps an earlier callback of that name.
    void pause(const std::string& name, bool input, bool time, bool loopedSounds, VoidSelector callback);
    void unpause(const std::string& name);
    bool isPauseIdActive(const std::string& name) const { return entries_.count(name) != 0; }
    // Drops every entry and callback without running any.
    void clearAllPauseEntries();

    bool isInputPaused() const { return pauseState_->input(); }
    bool isTimePaused() const { return pauseState_->time(); }
    bool isLoopedSoundsPaused() const { return pauseState_->loopedSounds(); }

    void updatePauseSate();

  private:
    Ref<PauseSystemEntry> pauseState_;
    std::map<std::string, Ref<PauseSystemEntry>> entries_;
    std::map<std::string, VoidSelector> invocations_;
};

} // namespace pello
