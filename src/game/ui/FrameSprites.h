#pragma once
// A sprite of a named sprite frame, or none (logged) when the frame cache does not have it: the
// engine's own constructor stops the program for an unknown name, and the art of a screen may be
// missing from a damaged or partial bundle.
#include "foundation/Log.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <string>

namespace pello {

inline Ref<CCSprite> spriteWithFrameNameIfAny(const std::string& name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) {
        logLine("UI: no sprite frame '%s'; it is left out", name.c_str());
        return nullptr;
    }
    return CCSprite::spriteWithSpriteFrame(frame);
}

} // namespace pello
