/*
 * Holds one program-wide cache pointer without owning it: null until install() is called, and
 * replaced by each later call.
 */
#include "game/shell/interfaces/AnimationCacheInterface.h"

namespace pello {

namespace {
AnimationCacheInterface* installedCache = nullptr;
} // namespace

AnimationCacheInterface* AnimationCacheInterface::installed() {
    return installedCache;
}

void AnimationCacheInterface::install(AnimationCacheInterface* cache) {
    installedCache = cache;
}

} // namespace pello
