/*
 * Sends play and stop requests to the observer when one is set, and otherwise to the shared
 * SoundUtils.
 */
#include "game/ui/UISound.h"

#include "game/shell/sound/SoundUtils.h"

#include <string>

namespace pello {

namespace UISound {

namespace {
// A function-local static is built on first use, so callers do not depend on the order of static
// initialisation.
Observer& observer() {
    static Observer current;
    return current;
}
} // namespace

unsigned play(const std::string& key) {
    if (observer()) return observer()("play", key);
    return SoundUtils::sharedSoundUtils()->playEffect(key);
}

unsigned playLooped(const std::string& key, float gain) {
    // The observer gets the same "play" as for a single effect; gain and looping are not passed
    // on.
    if (observer()) return observer()("play", key);
    return SoundUtils::sharedSoundUtils()->playEffect(key, gain, true);
}

void stop(unsigned sourceId) {
    if (observer()) {
        observer()("stop", std::to_string(sourceId));
        return;
    }
    SoundUtils::sharedSoundUtils()->stopEffect(sourceId);
}

Observer setObserver(Observer replacement) {
    Observer previous = std::move(observer());
    observer() = std::move(replacement);
    return previous;
}

} // namespace UISound

} // namespace pello
