/*
 * Preloads a list of sound files one per load call, keeps the position in currentSoundIndex_
 * between calls, and hands out a random file name of the list when asked for a sound.
 */
#include "game/shell/resources/CompositeSoundResource.h"

#include "foundation/Random.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "quibell/SimpleAudioEngine.h"

#include <cstdlib>

namespace pello {

void CompositeSoundResource::initWithResourceInfo(ResourceInfo* info) {
    SoundResource::initWithResourceInfo(info);
    sounds_.clear();
    currentSoundIndex_ = 0;
    if (Array* names = parameters()->arrayForKey("sounds")) {
        for (const Value& name : *names) {
            if (const std::string* text = name.string())
                sounds_.push_back(soundFileFor(*text));
            else
                logLine(LogLevel::Warning, "Resource %s: an entry of \"sounds\" is not a name; skipped",
                        this->name().c_str());
        }
    }
}

bool CompositeSoundResource::load() {
    // An empty list has nothing to preload: it completes at once and plays nothing.
    if (currentSoundIndex_ < static_cast<int>(sounds_.size())) {
        SimpleAudioEngine::sharedEngine()->preloadEffect(sounds_[currentSoundIndex_]);
        ++currentSoundIndex_;
        // With three files the first two calls answer false; the third preloads the last file and
        // goes on to loadPlainSound().
        if (currentSoundIndex_ < static_cast<int>(sounds_.size())) return false;
    }
    return loadPlainSound();
}

void CompositeSoundResource::unload() {
    unloadPlainSound();
    for (const std::string& sound : sounds_)
        SimpleAudioEngine::sharedEngine()->unloadEffect(sound);
    // Without this reset a later load would skip the preloading, and loadedPortion() would still
    // report the whole list.
    currentSoundIndex_ = 0;
}

std::string CompositeSoundResource::getSoundName() {
    if (sounds_.empty()) return "";
    return sounds_[Random::arc4random() % sounds_.size()];
}

} // namespace pello
