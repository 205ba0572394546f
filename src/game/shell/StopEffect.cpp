/*
 * An instant action that stops one sound effect, known by its id, as soon as it starts; copies
 * carry the same id.
 */
#include "game/shell/StopEffect.h"

#include "game/shell/SoundUtils.h"

Ref<StopEffect> StopEffect::actionWithEffect(ALuint effect) {
    return makeAutoreleased<StopEffect>(effect);
}

Ref<Object> StopEffect::copy() const {
    return makeRef<StopEffect>(effect_);
}

void StopEffect::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    SoundUtils::sharedSoundUtils()->stopEffect(effect_);
}
