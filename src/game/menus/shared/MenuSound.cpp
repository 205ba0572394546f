/*
 * Sends each sound request either to an installed observer, as a line of text, or to the real
 * sound code, but not to both. The observer is one value shared by the whole program, and the
 * functions look at it anew on each call.
 */
#include "game/menus/shared/MenuSound.h"

#include "game/shell/sound/SoundUtils.h"
#include "quibell/CDAudioManager.h"
#include "quibell/CDSoundEngine.h"

#include <cstdio>

namespace pello {

namespace MenuSound {

namespace {
// An empty function counts as false, which is how the callers tell that nobody is watching.
Observer& observer() {
    static Observer current;
    return current;
}
// "%g" drops trailing zeros and keeps six significant digits, so 1.0f reads "1" and 0.3f reads
// "0.3".
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
} // namespace

unsigned play(const std::string& key, float gain) {
    if (observer()) return observer()("play " + key + " " + number(gain));
    return SoundUtils::sharedSoundUtils()->playEffect(key, gain, false);
}

unsigned playLooped(const std::string& key, float gain) {
    if (observer()) return observer()("loop " + key + " " + number(gain));
    return SoundUtils::sharedSoundUtils()->playEffect(key, gain, true);
}

void fadeTo(float gain, unsigned sourceId, float duration) {
    if (observer()) {
        observer()("fade " + std::to_string(sourceId) + " " + number(gain) + " " + number(duration));
        return;
    }
    SoundUtils::sharedSoundUtils()->fadeEffectVolumeTo(gain, sourceId, duration);
}

void playMusic(const std::string& key, float volume) {
    if (observer()) {
        observer()("music " + key + " " + number(volume));
        return;
    }
    SoundUtils::sharedSoundUtils()->playMusic(key, volume, true, false);
}

void stopAllSounds() {
    if (observer()) {
        observer()("stopAll");
        return;
    }
    if (CDAudioManager* manager = CDAudioManager::sharedManager())
        if (manager->soundEngine()) manager->soundEngine()->stopAllSounds();
}

// The previous observer is returned so that the caller can put it back; passing an empty one
// restores real sound.
Observer setObserver(Observer replacement) {
    Observer previous = std::move(observer());
    observer() = std::move(replacement);
    return previous;
}

} // namespace MenuSound

} // namespace pello
