#pragma once
// Fades the gain of one playing effect (by its source name) to a final value.
#include "orrery/actions/CCActionInterval.h"

#include <AL/al.h>

namespace pello {

class SoundVolumeToE : public CCActionInterval {
  public:
    static Ref<SoundVolumeToE> actionWithDuration(float duration, float gain, ALuint soundEffect);
    SoundVolumeToE(float duration, float gain, ALuint soundEffect); // initWithDuration:to:soundEffect:

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

    float initial() const { return initial_; }
    float final() const { return final_; }
    ALuint effect() const { return effect_; }

  private:
    float initial_ = 0;
    float final_;
    ALuint effect_;
};

} // namespace pello
