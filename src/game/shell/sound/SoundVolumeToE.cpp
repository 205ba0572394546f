/*
 * Interpolates one effect's gain through SoundUtils, from the value found at the start to the
 * final one.
 */
#include "game/shell/sound/SoundVolumeToE.h"

#include "game/shell/sound/SoundUtils.h"

namespace pello {

Ref<SoundVolumeToE> SoundVolumeToE::actionWithDuration(float duration, float gain, ALuint soundEffect) {
    return makeAutoreleased<SoundVolumeToE>(duration, gain, soundEffect);
}

SoundVolumeToE::SoundVolumeToE(float duration, float gain, ALuint soundEffect)
    : CCActionInterval(duration), final_(gain), effect_(soundEffect) {}

Ref<Object> SoundVolumeToE::copy() const {
    return makeRef<SoundVolumeToE>(duration(), final_, effect_);
}

// The gain is read at the start, not at construction, so a delayed fade begins from the level then
// in force.
void SoundVolumeToE::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    initial_ = SoundUtils::sharedSoundUtils()->getEffectGain(effect_);
}

// From 1.0 to 0.5, t = 0.5 gives 0.75.
void SoundVolumeToE::update(float t) {
    SoundUtils::sharedSoundUtils()->setEffectGain(effect_, initial_ + t * (final_ - initial_));
}

} // namespace pello
