/*
 * Hands the sound name to the audio engine for preloading and rests as Loaded at once.
 */
#include "game/shell/resources/MusicResource.h"

#include "quibell/SimpleAudioEngine.h"

namespace pello {

bool MusicResource::load() {
    SimpleAudioEngine::sharedEngine()->preloadBackgroundMusic(getSoundName());
    changeToState(Loaded);
    return true;
}

} // namespace pello
