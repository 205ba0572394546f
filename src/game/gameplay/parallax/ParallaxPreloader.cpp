/*
 * Works through a list of pictures one at a time: requestNext() asks the texture cache for one,
 * and arrived() stores it and calls requestNext() again. waiting_ keeps a second request from
 * starting while one is out.
 */
#include "game/gameplay/parallax/ParallaxPreloader.h"

#include "game/gameplay/parallax/Parallax.h"
#include "game/gameplay/parallax/ParallaxController.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

Ref<ParallaxPreloader> ParallaxPreloader::preloadRunBackgrounds() {
    std::vector<std::string> pictures;
    // Key 0 is the neutral scene, hence the <= to reach the last themed one.
    for (int key = 0; key <= ParallaxController::kThemedScenes; ++key)
        for (std::string& picture :
             Parallax::backgroundPicturesOfFile(ParallaxController::sceneFileForKey(key)))
            pictures.push_back(std::move(picture));
    return preload(std::move(pictures));
}

Ref<ParallaxPreloader> ParallaxPreloader::preload(std::vector<std::string> pictures) {
    Ref<ParallaxPreloader> made = makeRef<ParallaxPreloader>();
    made->pictures_ = std::move(pictures);
    made->requestNext();
    return made;
}

void ParallaxPreloader::cancel() {
    cancelled_ = true;
    // Moving to the end stops further requests; isDone() still waits for a delivery in flight.
    next_ = pictures_.size();
    held_.clear();
}

void ParallaxPreloader::requestNext() {
    while (!waiting_ && next_ < pictures_.size()) {
        const std::string& picture = pictures_[next_++];
        if (picture.empty()) continue;
        // Set before the request, since a cached picture calls arrived() inside it, and that call
        // must have the last word on the flag.
        waiting_ = true;
        // The cache holds this preloader until it delivers; a cached picture arrives at once.
        CCTextureCache::sharedTextureCache()->addImageAsync(
            picture, ObjectSelector(this, "arrived", [this](Object* texture) { arrived(texture); }));
    }
}

void ParallaxPreloader::arrived(Object* texture) {
    waiting_ = false;
    // Cancelled meanwhile: the texture stays the cache's own business.
    if (cancelled_) return;
    // A picture that failed to load is skipped and the chain goes on.
    if (auto* loaded = dynamic_cast<CCTexture2D*>(texture)) held_.emplace_back(loaded);
    requestNext();
}

} // namespace pello
