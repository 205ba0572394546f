#include "game/gameplay/parallax/Parallax.h"

#include "foundation/Array.h"
#include "foundation/Log.h"
#include "foundation/Paths.h"
#include "game/gameplay/parallax/ParallaxBGSprite.h"
#include "game/gameplay/parallax/ParallaxLayer.h"
#include "game/shell/resources/BackgroundResource.h"
#include "game/shell/resources/ImageResource.h"
#include "game/shell/resources/ResourceManager.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/FolderUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "game/shell/utils/PropertyListUtils.h"
#include "orrery/support/CCArray.h"

namespace pello {

Ref<Parallax> Parallax::parallaxFromFile(const std::string& fileName) {
    Ref<Parallax> made = makeAutoreleased<Parallax>();
    made->initWithFile(fileName);
    return made;
}

bool Parallax::initWithFile(const std::string& fileName) {
    name_ = fileName;
    const std::string path = FolderUtils::sharedResourcePath(fileName);
    Ref<Dictionary> description =
        path.empty() ? nullptr : PropertyListUtils::dictionaryWithContentsOfFile(path);
    if (!description) {
        logLine("Parallax: %s cannot be read; the scene is empty", fileName.c_str());
        return true;
    }
    if (Array* layers = description->arrayForKey("layers")) {
        for (const Value& entry : *layers) {
            Ref<ParallaxLayer> layer = ParallaxLayer::layerWithDictionary(entry.dictionary());
            addChild(layer.get(), 0);
        }
    }
    loadBackgoundImamge(description->stringForKey("bg"));
    return true;
}

CCSprite* Parallax::addBackground(const std::string& path, CGPoint position) {
    Ref<ParallaxBGSprite> sprite = ParallaxBGSprite::spriteWithFile(path);
    if (!sprite) {
        logLine("Parallax: background picture %s cannot be read", path.c_str());
        return nullptr;
    }
    sprite->setAnchorPoint(CGPointZero);
    sprite->setPosition(position);
    if (sprite->texture()) sprite->texture()->setAliasTexParameters();
    addChild(sprite.get(), kBackgroundZ, kBackgroundTag);
    return sprite.get();
}

void Parallax::loadBackgoundImamge(const std::string& name) {
    if (name.empty()) return;
    Resource* resource =
        ResourceManager::isInitialized()
            ? ResourceManager::sharedResourceManager()->getResource(Paths::deletingPathExtension(name))
            : nullptr;
    if (auto* tiled = dynamic_cast<BackgroundResource*>(resource)) {
        CCSprite* bottom = tiled->bottomResource()
                               ? addBackground(tiled->bottomResource()->pathToPng(), CGPointZero)
                               : nullptr;
        const CGSize bottomSize = bottom ? bottom->contentSize() : CGSizeZero;
        CCSprite* top = tiled->topResource() ? addBackground(tiled->topResource()->pathToPng(),
                                                             CGPointMake(0, bottomSize.height))
                                             : nullptr;
        if (BackgroundResource::isTallScreen()) {
            if (ImageResource* topRight = tiled->topRightResource())
                addBackground(topRight->pathToPng(),
                              CGPointMake(top ? top->contentSize().width : 0, bottomSize.height));
            if (ImageResource* bottomRight = tiled->bottomRightResource())
                addBackground(bottomRight->pathToPng(), CGPointMake(bottomSize.width, 0));
        }
        return;
    }
    if (auto* image = dynamic_cast<ImageResource*>(resource)) {
        addBackground(image->pathToPng(), CGPointZero);
        return;
    }
    if (resource) {
        logLine("Parallax: background %s is neither a picture nor a tiled background", name.c_str());
        return;
    }
    if (BundleUtils::fileExistsAtPath(name)) {
        addBackground(name, CGPointZero);
        return;
    }
    const std::string path = FolderUtils::sharedResourcePath(name);
    if (path.empty() || !BundleUtils::fileExistsAtPath(path)) {
        logLine("Parallax: background %s is neither a resource nor a file", name.c_str());
        return;
    }
    addBackground(path, CGPointZero);
}

template <class F> void Parallax::eachLayer(F&& apply) {
    CCArray* list = children();
    for (uint32_t i = 0; list && i < list->count(); ++i)
        if (auto* layer = dynamic_cast<ParallaxLayer*>(list->at<CCNode>(i))) apply(layer);
}

void Parallax::setSimulatedScale(float scale) {
    simulatedScale_ = scale;
    eachLayer([scale](ParallaxLayer* layer) {
        const float layerScale = GeometryUtils::lerp(1.0f, scale, layer->parallaxFactor());
        layer->setScale(layerScale);
        layer->setSimulatedScale(layerScale);
    });
}

void Parallax::setSimulatedPosition(CGPoint position) {
    simulatedPosition_ = position;
    eachLayer([position](ParallaxLayer* layer) { layer->setSimulatedPosition(position); });
}

void Parallax::setZoomPoint(CGPoint point) {
    eachLayer([point](ParallaxLayer* layer) { layer->setPosition(point); });
}

void Parallax::update(float dt) {
    eachLayer([dt](ParallaxLayer* layer) { layer->update(dt); });
}

void Parallax::cutToTheLeftOfScreenX(float x) {
    CCArray* list = children();
    for (uint32_t i = 0; list && i < list->count(); ++i)
        if (auto* item = dynamic_cast<ParallaxItem*>(list->at<CCNode>(i))) item->cutToTheLeftOf(x);
}

void Parallax::cutToTheRightOfScreenX(float x) {
    CCArray* list = children();
    for (uint32_t i = 0; list && i < list->count(); ++i)
        if (auto* item = dynamic_cast<ParallaxItem*>(list->at<CCNode>(i))) item->cutToTheRightOf(x);
}

} // namespace pello
