#include "quibell/CDAsynchBufferLoader.h"

#include "foundation/events/NotificationCenter.h"
#include "foundation/events/RunLoop.h"
#include "quibell/CDSoundEngine.h"

#include <thread>

Ref<CDAsynchBufferLoader> CDAsynchBufferLoader::create(std::vector<Ref<CDBufferLoadRequest>> loadRequests,
                                                       CDSoundEngine* engine) {
    Ref<CDAsynchBufferLoader> loader = makeRef<CDAsynchBufferLoader>();
    loader->loadRequests_ = std::move(loadRequests);
    loader->soundEngine_ = engine;
    return loader;
}

void CDAsynchBufferLoader::start() {
    Ref<CDAsynchBufferLoader> self(this);
    std::thread([self] { self->main(); }).detach();
}

void CDAsynchBufferLoader::main() {
    soundEngine_->setAsynchLoadProgress(0);
    const float step = loadRequests_.empty() ? 0.0f : 1.0f / static_cast<float>(loadRequests_.size());
    for (const Ref<CDBufferLoadRequest>& request : loadRequests_) {
        soundEngine_->loadBuffer(request->soundId(), request->filePath());
        soundEngine_->setAsynchLoadProgress(soundEngine_->asynchLoadProgress() + step);
    }
    soundEngine_->setAsynchLoadProgress(1.0f);
    // Observers live on the main thread; the notification goes there, and so does the loader's
    // hold on the engine, so that the engine is never torn down on this thread.
    RunLoop::main()->performOnMainThread([engine = std::move(soundEngine_)] {
        NotificationCenter::defaultCenter()->post(kCDN_AsynchLoadComplete);
    });
}
