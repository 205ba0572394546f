#pragma once
// What the shell asks of the vector-animation cache. The gameplay world's animation module
// implements it and provides it through GameServices::animationCache; the shell cannot name the
// cache itself, which sits above it.
#include <string>

namespace pello {

class AnimationCacheInterface {
  public:
    virtual ~AnimationCacheInterface() = default;
    // Loads every animation that the list (an array property list such as "animations.plist")
    // names into the cache.
    virtual void loadAnimationsFromFile(const std::string& listName) = 0;
    // Drops every cached animation.
    virtual void unloadAnimations() = 0;
};

} // namespace pello
