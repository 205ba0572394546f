/*
 * Holds an effect's source name and passes it to SoundUtils when the action starts, whatever the
 * action's target is.
 */
#include "game/shell/sound/StopEffect.h"

#include "game/shell/sound/SoundUtils.h"

namespace pello {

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

} // namespace pello
