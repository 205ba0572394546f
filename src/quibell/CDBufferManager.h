#pragma once
// Maps sound file paths to the engine's sound ids, loading a file the first time it is asked for
// and reusing the ids of released files before new ones, so the ids stay small.
#include "foundation/objects/Ref.h"

#include <string>
#include <unordered_map>
#include <vector>

class CDSoundEngine;

class CDBufferManager : public Object {
  public:
    // `engine` is not held: the audio manager owns it and outlives the buffer manager's use.
    explicit CDBufferManager(CDSoundEngine* engine);
    static Ref<CDBufferManager> initWithEngine(CDSoundEngine* engine) {
        return makeRef<CDBufferManager>(engine);
    }

    // The path's sound id; with `create`, loads the file under a free id first. -1 when the path is
    // not loaded and may not be, or when the load fails (the id then goes back to the free list).
    int bufferForFile(const std::string& filePath, bool create);
    void releaseBufferForFile(const std::string& filePath);

  private:
    std::unordered_map<std::string, int> loadedBuffers_;
    std::vector<int> freedBuffers_;
    CDSoundEngine* soundEngine_ = nullptr;
    int nextBufferId_ = 0;
};
