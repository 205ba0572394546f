#pragma once
// Counts a label's number from a start to an end value over the action's duration, changing the
// text every (skip + 1)-th update, with the ticking "counter" sound while it counts.
#include "orrery/actions/CCActionInterval.h"

namespace pello {

class InterpolateNumberLabelAction : public CCActionInterval {
  public:
    static Ref<InterpolateNumberLabelAction> actionWithDuration(float duration, int startNumber,
                                                                int endNumber, bool playSound);
    InterpolateNumberLabelAction(float duration, int startNumber, int endNumber, bool playSound);

    int getEndNumber() const { return endNumber_; }
    int nrOfFramesToSkip() const { return nrOfFramesToSkip_; }
    void setNrOfFramesToSkip(int skip) { nrOfFramesToSkip_ = skip; }

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    void stop() override;

  private:
    void show(int value);

    int startNumber_;
    int endNumber_;
    int dif_ = 0;
    int currentFrame_ = 0;
    int nrOfFramesToSkip_ = 2;
    unsigned soundId_ = 0;
    bool withSound_;
};

} // namespace pello
