#pragma once
// The platform's touch event: every touch currently down, and when the event happened. Handlers
// pass it on untouched.
#include "foundation/objects/Object.h"
#include "platform/window/TouchSet.h"

class UIEvent : public Object {
  public:
    explicit UIEvent(double timestamp = 0) : timestamp_(timestamp) {}
    double timestamp() const { return timestamp_; }
    const TouchSet& allTouches() const { return allTouches_; }
    void setAllTouches(TouchSet touches) { allTouches_ = std::move(touches); }
    void setTimestamp(double timestamp) { timestamp_ = timestamp; }

  private:
    double timestamp_;
    TouchSet allTouches_;
};
