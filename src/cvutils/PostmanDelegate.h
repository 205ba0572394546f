#pragma once

#include "foundation/objects/Dictionary.h"

#include <string>

namespace pello {
// What the news board tells its delegate, and what it asks it. Operations with a body are
// optional; a delegate that takes news events says so with answersLogNewsEvent().
class PostmanDelegate {
  public:
    virtual ~PostmanDelegate() = default;
    // An image of a message finished loading (YES), or the news service went away (NO).
    virtual void availabilityChanged(bool available) = 0;
    virtual void nrOfUnreadMessagesChanged(int count) = 0;
    // Asked before urgent news is shown on the board's own timer; NO blocks that display.
    virtual bool shouldShowUrgentMessage() = 0;
    virtual void boardWillAppear() {}
    // Also when a pop-up news alert is shown.
    virtual void boardDidAppear() {}
    virtual void boardWillDisappear() {}
    // Also when a pop-up news alert is dismissed.
    virtual void boardDidDisappear() = 0;
    virtual void newApplicationVersionAvailable(const std::string& version) {}
    // logEvent:withParameters: for news events.
    virtual bool answersLogNewsEvent() const { return false; }
    virtual void logNewsEvent(const std::string& name, Dictionary* parameters) {}
};

} // namespace pello
