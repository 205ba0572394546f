#pragma once
// Fades the background-music volume of its target (the audio engine) to a final value. It uses
// the engine's own setter, so a running fade does not cancel the music-change sequence.
#include "orrery/actions/CCActionInterval.h"

namespace pello {

class MusicVolumeTo : public CCActionInterval {
  public:
    static Ref<MusicVolumeTo> actionWithDuration(float duration, float volume);
    MusicVolumeTo(float duration, float volume); // initWithDuration:to:

    Ref<Object> copy() const override;
    void startWithTarget(Object* target) override;
    void update(float t) override;

    float initial() const { return initial_; }
    float final() const { return final_; }

  private:
    float initial_ = 0;
    float final_;
};

} // namespace pello
