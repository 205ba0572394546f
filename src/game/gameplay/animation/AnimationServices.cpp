#include "game/gameplay/animation/AnimationServices.h"

#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/shell/interfaces/AnimationCacheInterface.h"

namespace pello {

namespace {
// Reaches the cache only when asked, so that it is still made on first use.
class SharedAnimationCache : public AnimationCacheInterface {
  public:
    void loadAnimationsFromFile(const std::string& listName) override {
        VSZAnimationCache::sharedVSZAnimationCache()->loadAnimationsFromFile(listName);
    }
    void unloadAnimations() override { VSZAnimationCache::sharedVSZAnimationCache()->unloadAnimations(); }
};
} // namespace

void registerAnimationServices() {
    static SharedAnimationCache cache;
    AnimationCacheInterface::install(&cache);
}

} // namespace pello
