/*
 * Builds, copies and runs the action that hands its stored settings to SoundUtils.
 */
#include "game/shell/sound/PlayEffect.h"

#include "game/shell/sound/SoundUtils.h"

namespace pello {

Ref<PlayEffect> PlayEffect::actionWithName(const std::string& key) {
    return makeAutoreleased<PlayEffect>(key);
}

PlayEffect::PlayEffect(std::string key) : name_(std::move(key)) {}

// The constructor takes only the key, so the other settings are copied by hand; a new field must
// be added here too.
Ref<Object> PlayEffect::copy() const {
    Ref<PlayEffect> copy = makeRef<PlayEffect>(name_);
    copy->pitch_ = pitch_;
    copy->pan_ = pan_;
    copy->gain_ = gain_;
    copy->loop_ = loop_;
    return copy;
}

void PlayEffect::startWithTarget(Object* target) {
    CCActionInstant::startWithTarget(target);
    SoundUtils::sharedSoundUtils()->playEffect(name_, pitch_, pan_, gain_, loop_);
}

} // namespace pello
