/*
 * Interpolates the engine's music volume from the value found at the start to the final one.
 */
#include "game/shell/sound/MusicVolumeTo.h"

#include "quibell/SimpleAudioEngine.h"

namespace pello {

Ref<MusicVolumeTo> MusicVolumeTo::actionWithDuration(float duration, float volume) {
    return makeAutoreleased<MusicVolumeTo>(duration, volume);
}

MusicVolumeTo::MusicVolumeTo(float duration, float volume) : CCActionInterval(duration), final_(volume) {}

// The start volume is left out, because startWithTarget reads it anew.
Ref<Object> MusicVolumeTo::copy() const {
    return makeRef<MusicVolumeTo>(duration(), final_);
}

void MusicVolumeTo::startWithTarget(Object* target) {
    CCActionInterval::startWithTarget(target);
    if (auto* engine = dynamic_cast<SimpleAudioEngine*>(target)) initial_ = engine->backgroundMusicVolume();
}

// From 0.8 to 0.2, t = 0.5 gives 0.8 + 0.5 * -0.6 = 0.5.
void MusicVolumeTo::update(float t) {
    if (auto* engine = dynamic_cast<SimpleAudioEngine*>(target()))
        engine->setBackgroundMusicVolume(initial_ + t * (final_ - initial_));
}

} // namespace pello
