/*
 * Holds the flags of one pause request, and can equally serve as the running total of several:
 * clear it, then merge each request in.
 */
#pragma once
// One named pause request over the three channels (input, time, looped sounds).
#include "foundation/objects/Object.h"
#include "foundation/objects/Ref.h"

#include <string>

namespace pello {

class PauseSystemEntry : public Object {
  public:
    PauseSystemEntry(std::string name, bool input, bool time, bool loopedSounds)
        : name_(std::move(name)), input_(input), time_(time), loopedSounds_(loopedSounds) {}
    static Ref<PauseSystemEntry> pauseSystemEntryWithName(std::string name, bool input, bool time,
                                                          bool loopedSounds);

    const std::string& entryName() const { return name_; }
    bool input() const { return input_; }
    void setInput(bool value) { input_ = value; }
    bool time() const { return time_; }
    void setTime(bool value) { time_ = value; }
    bool loopedSounds() const { return loopedSounds_; }
    void setLoopedSounds(bool value) { loopedSounds_ = value; }

    // Each channel is combined on its own: input off, time on merged with input on, time off gives
    // both on. Merging can only switch channels on, so a total has to be cleared before it is
    // rebuilt. The name is left alone.
    void mergeWithEntry(const PauseSystemEntry& other) {
        input_ = input_ || other.input_;
        time_ = time_ || other.time_;
        loopedSounds_ = loopedSounds_ || other.loopedSounds_;
    }
    void clear() { input_ = time_ = loopedSounds_ = false; }

  private:
    std::string name_;
    bool input_;
    bool time_;
    bool loopedSounds_;
};

} // namespace pello
