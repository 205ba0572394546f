#pragma once
// What the run asks of its combo system (run progression, GameServices::comboSystem): the run's
// game layer makes one when it is built and passes every award on to it.
#include <string>

namespace pello {

class ComboSystemInterface {
  public:
    virtual ~ComboSystemInterface() = default;
    // The run starts: awards count again.
    virtual void startActivity() = 0;
    // The run ends: posts the streak's end and ignores awards from now on.
    virtual void stopActivity() = 0;
    // One award; `format` is the localised award text with one whole-number placeholder.
    virtual void receivedAwardBonusWithFormat(const std::string& format) = 0;
    // The open streak's level, 0 without one.
    virtual int getStreak() const = 0;
};

} // namespace pello
