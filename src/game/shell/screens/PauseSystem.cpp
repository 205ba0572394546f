/*
 * Keeps named pause requests and folds them into one merged entry that answers for the whole run.
 * Every change to the requests ends in updatePauseSate, which rebuilds the merge and announces
 * only the channels whose value changed.
 */
#include "game/shell/screens/PauseSystem.h"

#include "foundation/events/NotificationCenter.h"
#include "game/shell/Manager.h"

namespace pello {

PauseSystem::PauseSystem()
    : pauseState_(makeRef<PauseSystemEntry>("__InternalPauseGlobalEntry__", false, false, false)) {}

void PauseSystem::pause(const std::string& name, bool input, bool time, bool loopedSounds) {
    Ref<PauseSystemEntry>& entry = entries_[name];
    if (!entry) entry = makeRef<PauseSystemEntry>(name, input, time, loopedSounds);
    entry->setInput(input);
    entry->setTime(time);
    entry->setLoopedSounds(loopedSounds);
    updatePauseSate();
}

void PauseSystem::pause(const std::string& name, bool input, bool time, bool loopedSounds,
                        VoidSelector callback) {
    // Stored before the request takes effect, so an observer that releases this name during the
    // notification still gets the callback run.
    if (callback) invocations_[name] = std::move(callback);
    pause(name, input, time, loopedSounds);
}

void PauseSystem::unpause(const std::string& name) {
    if (!entries_.count(name)) return;
    // Keep ourselves and the call alive: the callback may release the run that holds us.
    Ref<PauseSystem> self(this);
    auto stored = invocations_.find(name);
    if (stored != invocations_.end()) {
        VoidSelector callback = stored->second;
        callback();
    }
    // Erased by name rather than through `stored`, since the callback may already have removed it.
    // A request made under the same name inside the callback is dropped here too.
    entries_.erase(name);
    invocations_.erase(name);
    updatePauseSate();
}

void PauseSystem::clearAllPauseEntries() {
    entries_.clear();
    invocations_.clear();
    updatePauseSate();
}

void PauseSystem::updatePauseSate() {
    // The old values are saved before the rebuild. If two entries hold input and one is released,
    // input is true before and after, so nothing is posted.
    bool input = pauseState_->input(), time = pauseState_->time(), looped = pauseState_->loopedSounds();
    pauseState_->clear();
    for (const auto& [name, entry] : entries_)
        pauseState_->mergeWithEntry(*entry);

    NotificationCenter* center = NotificationCenter::defaultCenter();
    if (input != pauseState_->input()) {
        center->post("InputPauseChanged", this);
        if (GameLayerInterface* gameLayer = Manager::sharedManager()->gameLayer())
            gameLayer->setInputPause(pauseState_->input());
    }
    if (time != pauseState_->time()) center->post("TimePauseChanged", this);
    if (looped != pauseState_->loopedSounds()) center->post("LoopedSoundsPauseChanged", this);
}

} // namespace pello
