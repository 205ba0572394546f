/*
 * Hands out sound ids by path: a loaded file keeps its id, and a new one takes the most recently
 * freed id before a fresh one. With ids 0, 1 and 2 in use, releasing 1 makes the next new file
 * load as 1.
 */
#include "quibell/CDBufferManager.h"

#include "quibell/CDSoundEngine.h"

CDBufferManager::CDBufferManager(CDSoundEngine* engine) : soundEngine_(engine) {
    loadedBuffers_.reserve(64);
}

int CDBufferManager::bufferForFile(const std::string& filePath, bool create) {
    auto found = loadedBuffers_.find(filePath);
    if (found != loadedBuffers_.end()) return found->second;
    if (!create) return -1;
    int soundId;
    if (!freedBuffers_.empty()) {
        soundId = freedBuffers_.back();
        freedBuffers_.pop_back();
    } else {
        soundId = nextBufferId_++;
    }
    if (soundEngine_->loadBuffer(soundId, filePath)) {
        loadedBuffers_[filePath] = soundId;
        return soundId;
    }
    // No map entry was made, so a later request tries the load again.
    freedBuffers_.push_back(soundId);
    return -1;
}

void CDBufferManager::releaseBufferForFile(const std::string& filePath) {
    int soundId = bufferForFile(filePath, false);
    if (soundId == -1) return;
    soundEngine_->unloadBuffer(soundId);
    loadedBuffers_.erase(filePath);
    freedBuffers_.push_back(soundId);
}
