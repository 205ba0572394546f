#pragma once

namespace pello {
// What the news board tells its delegate, and what it asks it.
class PostmanDelegate {
  public:
    virtual ~PostmanDelegate() = default;
    // The news service became reachable with content, or stopped being so.
    virtual void availabilityChanged(bool available) = 0;
    virtual void nrOfUnreadMessagesChanged(int count) = 0;
    // Asked before urgent news is shown on the board's own timer; NO blocks that display.
    virtual bool shouldShowUrgentMessage() = 0;
    virtual void boardDidDisappear() = 0;
};

} // namespace pello
