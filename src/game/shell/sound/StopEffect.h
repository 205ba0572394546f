#pragma once
// Stops a playing effect (by its source name) when it starts.
#include "orrery/actions/CCActionInstant.h"

#include <AL/al.h>

namespace pello {

class StopEffect : public CCActionInstant {
  public:
    static Ref<StopEffect> actionWithEffect(ALuint effect);
    explicit StopEffect(ALuint effect) : effect_(effect) {} // initWithEffect:

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;

    ALuint effect() const { return effect_; }

  private:
    ALuint effect_;
};

} // namespace pello
