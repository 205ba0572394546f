/*
 * Preloads the track through the shared audio engine, then marks itself Loaded.
 */
#include "game/shell/MusicResource.h"

#include "quibell/SimpleAudioEngine.h"

bool MusicResource::load() {
    SimpleAudioEngine::sharedEngine()->preloadBackgroundMusic(getSoundName());
    changeToState(Loaded);
    return true;
}
