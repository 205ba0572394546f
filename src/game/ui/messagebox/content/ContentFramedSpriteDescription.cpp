/*
 * Reads a sprite name and a wanted size, and takes the size the framed sprite answers as the
 * minimum for the layout. Both forms of renderTo go through render, which fetches the sprite by
 * name again and differs only in the size and preference it is given.
 */
#include "game/ui/messagebox/content/ContentFramedSpriteDescription.h"

#include "foundation/Log.h"
#include "game/shell/Manager.h"
#include "game/ui/frames/FramedSpriteCache.h"

namespace pello {

bool ContentFramedSpriteDescription::initFromData(const Dictionary* data) {
    ContentDescription::initFromData(data);
    const std::string* name = data->valueForKey("framedSprite").string();
    if (!name) {
        logLine("ContentFramedSpriteDescription -initFromData : could not read content");
        return false;
    }
    framedSprite_ = *name;
    size_ = CGSizeMake(data->floatForKey("width") * deviceScale, data->floatForKey("height") * deviceScale);
    Ref<FramedSprite> sprite =
        FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName(framedSprite_);
    // Keep the size and preference equal to those in the plain renderTo, so the piece is measured
    // with the same request it is drawn with.
    minSize_ = sprite ? sprite->requestSize(size_, 2) : CGSizeZero;
    mergeMinSizeAndOffset();
    // White leaves the artwork untinted. The highlight colour keeps the base value, so setSelected
    // still tints a selected piece.
    normalColor_ = ccc3(255, 255, 255);
    return true;
}

Ref<CCNode> ContentFramedSpriteDescription::render(CGRect rect, CCNode* parent, CGSize size, int preference) {
    Ref<FramedSprite> sprite =
        FramedSpriteCache::sharedFramedSpriteCache()->framedSpriteWithName(framedSprite_);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    sprite->requestSize(size, preference);
    add(sprite, parent, rect);
    sprite->setColor(normalColor_);
    return sprite;
}

Ref<CCNode> ContentFramedSpriteDescription::renderTo(CGRect rect, CCNode* parent) {
    return render(rect, parent, size_, 2);
}

// Asks the sprite itself for the override size, where the base class would scale a finished node.
Ref<CCNode> ContentFramedSpriteDescription::renderTo(CGRect rect, CCNode* parent, CGSize overrideSize) {
    return render(rect, parent, overrideSize, 1);
}

void ContentFramedSpriteDescription::setColor(CCNode* node, ccColor3B color) {
    if (auto* sprite = dynamic_cast<FramedSprite*>(node)) sprite->setColor(color);
}

} // namespace pello
