/*
 * Resolves a named animation's frames once, at construction, and then answers lookups by index.
 * Both factories lead to the constructor, which turns the rate into seconds per frame and asks the
 * shared frame cache for each name in turn. Names and resolved frames are kept in separate lists
 * that can differ in length, so name lookups are bounded by numFrames_ and frame lookups by
 * frames_.size().
 */
#include "game/ui/animation/AnimationDefinition.h"

#include "foundation/objects/Array.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

namespace pello {

Ref<AnimationDefinition> AnimationDefinition::definitionWithName(const std::string& name, float fps,
                                                                 const std::vector<std::string>& frames,
                                                                 bool loop) {
    return makeAutoreleased<AnimationDefinition>(name, fps, frames, loop);
}

Ref<AnimationDefinition> AnimationDefinition::definitionWithName(const std::string& name,
                                                                 const Dictionary* dictionary) {
    // A null dictionary gives no frames, a rate of 0 and no looping. List entries that are not
    // strings are dropped.
    std::vector<std::string> frames;
    if (Array* list = dictionary ? dictionary->arrayForKey("frames") : nullptr)
        for (const Value& frame : *list)
            if (const std::string* text = frame.string()) frames.push_back(*text);
    float fps = dictionary ? dictionary->floatForKey("fps") : 0;
    return definitionWithName(name, fps, frames, dictionary && dictionary->boolForKey("loop"));
}

// 10 fps is stored as 0.1 seconds per frame; a rate of 0 is stored as 0 to avoid the division.
AnimationDefinition::AnimationDefinition(const std::string& name, float fps,
                                         const std::vector<std::string>& frames, bool loop)
    : numFrames_(static_cast<int>(frames.size())), name_(name), spf_(fps != 0 ? 1 / fps : 0),
      isLoopable_(loop), frameNames_(frames) {
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const std::string& frameName : frameNames_) {
        CCSpriteFrame* frame = cache->spriteFrameByName(frameName);
        // Stopping instead of skipping keeps frames_[i] paired with frameNames_[i].
        if (!frame) break;
        frames_.push_back(frame);
    }
}

std::string AnimationDefinition::getFrameName(int index) const {
    if (index < 0 || index >= numFrames_) return "";
    return frameNames_[static_cast<std::size_t>(index)];
}

CCSpriteFrame* AnimationDefinition::getFrame(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= frames_.size()) return nullptr;
    return frames_[static_cast<std::size_t>(index)].get();
}

} // namespace pello
