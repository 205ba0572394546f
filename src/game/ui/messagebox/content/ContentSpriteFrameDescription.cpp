/*
 * Looks up a sprite frame once, when the description is read, takes the size from the frame's rect
 * and draws each sprite from the frame it holds. The frame must be in the cache by then, because
 * renderTo does not look it up again.
 */
#include "game/ui/messagebox/content/ContentSpriteFrameDescription.h"

#include "foundation/Log.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/sprites/CCSpriteFrameCache.h"

namespace pello {

bool ContentSpriteFrameDescription::initFromData(const Dictionary* data) {
    ContentDescription::initFromData(data);
    const std::string* name = data->valueForKey("frame").string();
    if (!name) {
        logLine("ContentSpriteFrameDescription -initFromData : could not read content");
        return false;
    }
    frameName_ = *name;
    frame_ = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName_);
    // An unknown frame still gives a valid description, made of margins only, for which renderTo
    // draws nothing.
    minSize_ = frame_ ? frame_->rect().size : CGSizeZero;
    mergeMinSizeAndOffset();
    normalColor_ = ccc3(255, 255, 255);
    return true;
}

Ref<CCNode> ContentSpriteFrameDescription::renderTo(CGRect rect, CCNode* parent) {
    if (!frame_) return nullptr;
    Ref<CCSprite> sprite = CCSprite::spriteWithSpriteFrame(frame_);
    add(sprite, parent, rect);
    sprite->setColor(normalColor_);
    return sprite;
}

void ContentSpriteFrameDescription::setColor(CCNode* node, ccColor3B color) {
    if (auto* sprite = dynamic_cast<CCSprite*>(node)) sprite->setColor(color);
}

} // namespace pello
