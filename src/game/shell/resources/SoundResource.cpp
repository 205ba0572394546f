/*
 * Resolves a resource name to a bundled audio file and preloads or unloads that file in the audio
 * engine. Both directions ask the virtual getSoundName() for the file, so a subclass decides which
 * one is meant, and loading completes in a single call.
 */
#include "game/shell/resources/SoundResource.h"

#include "foundation/storage/Paths.h"
#include "quibell/SimpleAudioEngine.h"

namespace pello {

void SoundResource::initWithResourceInfo(ResourceInfo* info) {
    Resource::initWithResourceInfo(info);
    minTime_ = parameters()->floatForKey("minTime", 0);
    duration_ = parameters()->floatForKey("duration", 0);
}

std::string SoundResource::soundFileFor(const std::string& name) {
    for (const char* extension : {".wav", ".mp3"}) {
        std::string file = name + extension;
        std::string path = Paths::join(Paths::bundle(), file);
        if (Paths::fileExists(path) && !Paths::isDirectory(path)) return file;
    }
    return "fail.mp3";
}

// Any non-empty path_ wins over `name`, including one given through setPath(), so a second call
// with another name still answers the first file.
const std::string& SoundResource::findSound(const std::string& name) {
    if (path_.empty()) path_ = soundFileFor(name);
    return path_;
}

std::string SoundResource::getSoundName() {
    return findSound(realName());
}

bool SoundResource::loadPlainSound() {
    changeToState(Loaded);
    std::string sound = getSoundName();
    if (!sound.empty()) SimpleAudioEngine::sharedEngine()->preloadEffect(sound);
    return true;
}

void SoundResource::unloadPlainSound() {
    changeToState(Unloaded);
    std::string sound = getSoundName();
    if (!sound.empty()) SimpleAudioEngine::sharedEngine()->unloadEffect(sound);
}

bool SoundResource::load() {
    return loadPlainSound();
}

void SoundResource::unload() {
    unloadPlainSound();
}

} // namespace pello
