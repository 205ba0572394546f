/*
 * Resolves an image resource to a PNG path, loads its texture to measure the piece, and later
 * draws a sprite from the same path. A missing "image" entry fails the reading, while a name that
 * leads to no image is logged and leaves a piece with only its margins as size.
 */
#include "game/ui/messagebox/content/ContentSpriteDescription.h"

#include "foundation/Log.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

bool ContentSpriteDescription::initFromData(const Dictionary* data) {
    ContentDescription::initFromData(data);
    const std::string* name = data->valueForKey("image").string();
    if (!name) {
        logLine("ContentSpriteDescription -initFromData : could not read content");
        return false;
    }
    // The cast gives null for a resource of another type as well as for none. The path is then
    // empty, which both the texture load below and renderTo take as no image.
    auto* resource =
        dynamic_cast<ImageResource*>(ResourceManager::sharedResourceManager()->getResource(*name));
    image_ = resource ? resource->pathToPng() : "";
    CCTexture2D* texture = image_.empty() ? nullptr : CCTextureCache::sharedTextureCache()->addImage(image_);
    if (!texture) logLine("ContentSpriteDescription: image resource '%s' gives no image", name->c_str());
    minSize_ = texture ? texture->contentSize() : CGSizeZero;
    mergeMinSizeAndOffset();
    normalColor_ = ccc3(255, 255, 255);
    return true;
}

Ref<CCNode> ContentSpriteDescription::renderTo(CGRect rect, CCNode* parent) {
    Ref<CCSprite> sprite = image_.empty() ? nullptr : CCSprite::spriteWithFile(image_);
    if (!sprite) return nullptr;
    add(sprite, parent, rect);
    sprite->setColor(normalColor_);
    return sprite;
}

void ContentSpriteDescription::setColor(CCNode* node, ccColor3B color) {
    if (auto* sprite = dynamic_cast<CCSprite*>(node)) sprite->setColor(color);
}

} // namespace pello
