#pragma once
// Loads a list of files into the engine on a background thread, moving the engine's progress
// from 0 to 1, then announces "kCDN_AsynchLoadComplete" on the main run loop.
#include "foundation/objects/Ref.h"
#include "quibell/CDBufferLoadRequest.h"

#include <vector>

class CDSoundEngine;

class CDAsynchBufferLoader : public Object {
  public:
    // Holds the requests and the engine until the load has finished.
    static Ref<CDAsynchBufferLoader> create(std::vector<Ref<CDBufferLoadRequest>> loadRequests,
                                            CDSoundEngine* engine);
    // Runs `main` on a thread of its own.
    void start();
    void main();

  private:
    std::vector<Ref<CDBufferLoadRequest>> loadRequests_;
    Ref<CDSoundEngine> soundEngine_;
};
