/*
 * Multiplies opacity by a factor on the way in and divides it out again on reading; an unknown
 * frame name gives a frameless sprite.
 */
#include "game/ui/nodes/CustomSprite.h"

#include "foundation/Log.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

#include <algorithm>

namespace pello {

Ref<CustomSprite> CustomSprite::spriteWithSpriteFrameName(const std::string& name) {
    Ref<CustomSprite> sprite = makeAutoreleased<CustomSprite>();
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (frame)
        sprite->initWithSpriteFrame(frame);
    else {
        logLine(LogLevel::Warning, "CustomSprite: no sprite frame \"%s\"", name.c_str());
        sprite->init();
    }
    return sprite;
}

// Only this call applies the multiplier, so changing it shows at the next setOpacity().
void CustomSprite::setOpacity(GLubyte opacity) {
    CCSprite::setOpacity(GLubyte(std::clamp(int(float(opacity) * alphaMultiplier_), 0, 255)));
}

GLubyte CustomSprite::opacity() const {
    // Keeps a zero, negative or NaN multiplier out of the division.
    if (!(alphaMultiplier_ > 0.0f)) return 0;
    return GLubyte(std::clamp(int(float(CCSprite::opacity()) / alphaMultiplier_), 0, 255));
}

} // namespace pello
