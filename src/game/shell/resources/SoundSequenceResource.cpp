/*
 * Plays a list of sounds in order, with a play position that returns to the first entry on load
 * and unload.
 */
#include "game/shell/resources/SoundSequenceResource.h"

namespace pello {

bool SoundSequenceResource::load() {
    bool done = CompositeSoundResource::load();
    if (done) nextPlay_ = 0;
    return done;
}

void SoundSequenceResource::unload() {
    CompositeSoundResource::unload();
    nextPlay_ = 0;
}

std::string SoundSequenceResource::getSoundName() {
    if (sounds_.empty()) return "";
    if (!isLoaded()) return sounds_[static_cast<std::size_t>(currentSoundIndex_) % sounds_.size()];
    std::string sound = sounds_[nextPlay_ % sounds_.size()];
    // With three sounds the position runs 0, 1, 2, 0, so it stays inside the list.
    nextPlay_ = (nextPlay_ + 1) % sounds_.size();
    return sound;
}

} // namespace pello
