/*
 * Holds a reference to each animation under its name until the entry is removed or replaced, with
 * one shared instance for all callers.
 */
#pragma once
// The single name-to-animation store.
#include "foundation/objects/Ref.h"
#include "foundation/objects/Singleton.h"
#include "orrery/sprites/CCAnimation.h"

#include <string>
#include <unordered_map>

class CCAnimationCache : public Object, public EngineSingleton<CCAnimationCache> {
  public:
    static CCAnimationCache* sharedAnimationCache() { return sharedInstance(); }
    static void purgeSharedAnimationCache() { purgeSharedInstance(); }

    // Room for twenty entries is set aside at once, so the first twenty additions cause no rehash.
    CCAnimationCache() { animations_.reserve(20); }

    // Replaces (and drops) an animation stored under the same name.
    void addAnimation(CCAnimation* animation, const std::string& name) { animations_[name] = animation; }
    void removeAnimationByName(const std::string& name) {
        if (!name.empty()) animations_.erase(name);
    }
    // Null for an unknown name. The pointer is borrowed: a caller that needs it after the entry is
    // gone must hold its own reference.
    CCAnimation* animationByName(const std::string& name) const {
        auto it = animations_.find(name);
        return it == animations_.end() ? nullptr : it->second.get();
    }
    std::size_t count() const { return animations_.size(); }

    std::string description() const override;

  private:
    std::unordered_map<std::string, Ref<CCAnimation>> animations_;
};
