#pragma once
// The decimal twin of InterpolateNumberLabelAction: counts from the number the label shows at the
// start to the end value.
#include "orrery/actions/CCActionInterval.h"

#include <string>

namespace pello {

class InterpolateFloatLabelAction : public CCActionInterval {
  public:
    static Ref<InterpolateFloatLabelAction> actionWithDuration(float duration, float endNumber,
                                                               bool playSound);
    InterpolateFloatLabelAction(float duration, float endNumber, bool playSound);

    // The plain decimal form the action writes ("2.5", "10").
    static std::string textForFloat(float value);

    int nrOfFramesToSkip() const { return nrOfFramesToSkip_; }
    void setNrOfFramesToSkip(int skip) { nrOfFramesToSkip_ = skip; }

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;
    void stop() override;

  private:
    float startNumber_ = 0;
    float endNumber_;
    float dif_ = 0;
    int currentFrame_ = 0;
    int nrOfFramesToSkip_ = 2;
    unsigned soundId_ = 0;
    bool withSound_;
};

} // namespace pello
