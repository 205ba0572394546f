/*
 * Builds a scene from a property list and passes the camera's state on to its layers. initWithFile
 * adds the usable layers and then the background, whose name backgroundPieces turns into picture
 * paths. backgroundPicturesOfFile uses the same lookup, so the list it gives matches what a scene
 * would try to show. After loading, the setters and update work through the current children and
 * reach a layer only once it has been added.
 */
#include "game/gameplay/parallax/Parallax.h"

#include "foundation/Log.h"
#include "foundation/objects/Array.h"
#include "foundation/storage/Paths.h"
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

namespace {
// Both types count because a property list may hold a factor of 1 as an integer and one of 0.5 as
// a real.
bool isParallaxNumber(const Value& value) {
    return value.type() == Value::Type::Integer || value.type() == Value::Type::Real;
}

// A layer as ParallaxLayer reads it: a picture by name, a whole count of tiles and a factor.
bool isUsableParallaxLayer(const Dictionary* layer) {
    // Refusing null here lets initWithFile pass on an entry that is no dictionary without a test
    // of its own.
    if (!layer) return false;
    // A key that is absent passes; only one that is present with the wrong type makes the layer
    // unusable.
    for (const char* key : {"spriteFrame", "vsz"})
        if (layer->contains(key) && layer->valueForKey(key).type() != Value::Type::String) return false;
    return (!layer->contains("count") || layer->valueForKey("count").type() == Value::Type::Integer) &&
           (!layer->contains("factor") || isParallaxNumber(layer->valueForKey("factor")));
}

// The description's "bg" when it is a name; "" otherwise.
std::string parallaxBackgroundName(const Dictionary* description) {
    const Value& bg = description->valueForKey("bg");
    return bg.type() == Value::Type::String ? bg.stringValue() : std::string();
}
} // namespace

// Returns true even when the description cannot be read, so the result does not tell an empty
// scene from a loaded one.
bool Parallax::initWithFile(const std::string& fileName) {
    name_ = fileName;
    const std::string path = Utils::sharedResourcePath(fileName);
    Ref<Dictionary> description = path.empty() ? nullptr : Utils::dictionaryWithContentsOfFile(path);
    if (!description) {
        logLine("Parallax: %s cannot be read; the scene is empty", fileName.c_str());
        return true;
    }
    if (Array* layers = description->arrayForKey("layers")) {
        std::size_t leftOut = 0;
        for (const Value& entry : *layers) {
            // Values of other types would tile a picture named "-1" a number of times read from text.
            if (!isUsableParallaxLayer(entry.dictionary())) {
                ++leftOut;
                continue;
            }
            Ref<ParallaxLayer> layer = ParallaxLayer::layerWithDictionary(entry.dictionary());
            // All layers share z 0, so they are drawn in the order of the list, the first one
            // furthest back; the background lies behind them at -2.
            addChild(layer.get(), 0);
        }
        if (leftOut > 0)
            logLine(LogLevel::Warning, "Parallax: %s: %zu of its %zu layers are not usable; left out",
                    fileName.c_str(), leftOut, layers->count());
    }
    // Only a "bg" of the wrong type is logged. A scene without the key simply gets an empty name
    // below, and so no background.
    if (description->contains("bg") && description->valueForKey("bg").type() != Value::Type::String)
        logLine(LogLevel::Warning, "Parallax: %s: its \"bg\" is not a name; no background", fileName.c_str());
    loadBackgoundImamge(parallaxBackgroundName(description));
    return true;
}

CCSprite* Parallax::addBackground(const std::string& path, CGPoint position) {
    Ref<ParallaxBGSprite> sprite = ParallaxBGSprite::spriteWithFile(path);
    if (!sprite) {
        logLine("Parallax: background picture %s cannot be read", path.c_str());
        return nullptr;
    }
    // With the anchor at zero, the position is the picture's lower left corner, which the placing
    // of the pieces in loadBackgoundImamge counts on.
    sprite->setAnchorPoint(CGPointZero);
    sprite->setPosition(position);
    // Nearest-pixel sampling keeps the edges sharp where two pieces meet. The setting belongs to
    // the texture, so it holds for other sprites that share it.
    if (sprite->texture()) sprite->texture()->setAliasTexParameters();
    addChild(sprite.get(), kBackgroundZ, kBackgroundTag);
    return sprite.get();
}

// Looks for a resource under the name without its extension, so "sky.png" is asked for as "sky".
// Only when there is none does it try the name as a file path, and then the path among the shared
// resources.
std::vector<Parallax::BackgroundPiece> Parallax::backgroundPieces(const std::string& name) {
    if (name.empty()) return {};
    Resource* resource =
        ResourceManager::isInitialized()
            ? ResourceManager::sharedResourceManager()->getResource(Paths::deletingPathExtension(name))
            : nullptr;
    if (auto* tiled = dynamic_cast<BackgroundResource*>(resource)) {
        // The order matters: loadBackgoundImamge needs the bottom's size to place the top, and the
        // sizes of both to place the right-hand pieces.
        std::vector<BackgroundPiece> pieces;
        if (ImageResource* bottom = tiled->bottomResource())
            pieces.push_back({Piece::Bottom, bottom->pathToPng()});
        if (ImageResource* top = tiled->topResource()) pieces.push_back({Piece::Top, top->pathToPng()});
        if (BackgroundResource::isTallScreen()) {
            if (ImageResource* topRight = tiled->topRightResource())
                pieces.push_back({Piece::TopRight, topRight->pathToPng()});
            if (ImageResource* bottomRight = tiled->bottomRightResource())
                pieces.push_back({Piece::BottomRight, bottomRight->pathToPng()});
        }
        return pieces;
    }
    if (auto* image = dynamic_cast<ImageResource*>(resource)) return {{Piece::Whole, image->pathToPng()}};
    // A resource of another type ends the search; a file of the same name is not tried.
    if (resource) {
        logLine("Parallax: background %s is neither a picture nor a tiled background", name.c_str());
        return {};
    }
    if (Utils::fileExistsAtPath(name)) return {{Piece::Whole, name}};
    const std::string path = Utils::sharedResourcePath(name);
    if (path.empty() || !Utils::fileExistsAtPath(path)) {
        logLine("Parallax: background %s is neither a resource nor a file", name.c_str());
        return {};
    }
    return {{Piece::Whole, path}};
}

// Reads the description again without building a scene or its sprites. An unreadable description
// gives an empty list.
std::vector<std::string> Parallax::backgroundPicturesOfFile(const std::string& fileName) {
    const std::string path = Utils::sharedResourcePath(fileName);
    Ref<Dictionary> description = path.empty() ? nullptr : Utils::dictionaryWithContentsOfFile(path);
    std::vector<std::string> pictures;
    if (!description) return pictures;
    // The pieces are a temporary that lives until the loop ends, so their paths can be moved out.
    for (BackgroundPiece& piece : backgroundPieces(parallaxBackgroundName(description)))
        pictures.push_back(std::move(piece.path));
    return pictures;
}

void Parallax::loadBackgoundImamge(const std::string& name) {
    // A tiled background's top row stands on its bottom row, and the right-hand pieces of a tall
    // screen continue the rows they belong to.
    CGSize bottomSize = CGSizeZero;
    float topWidth = 0;
    // With a bottom of 1024 by 512 and a top 1024 wide, the top goes to (0, 512), the top right to
    // (1024, 512) and the bottom right to (1024, 0). A bottom or top that is absent or unreadable
    // counts as size 0, so the pieces placed from it move to the left or down.
    for (const BackgroundPiece& piece : backgroundPieces(name)) {
        switch (piece.kind) {
        case Piece::Whole:
            addBackground(piece.path, CGPointZero);
            break;
        case Piece::Bottom:
            if (CCSprite* bottom = addBackground(piece.path, CGPointZero)) bottomSize = bottom->contentSize();
            break;
        case Piece::Top:
            if (CCSprite* top = addBackground(piece.path, CGPointMake(0, bottomSize.height)))
                topWidth = top->contentSize().width;
            break;
        case Piece::TopRight:
            addBackground(piece.path, CGPointMake(topWidth, bottomSize.height));
            break;
        case Piece::BottomRight:
            addBackground(piece.path, CGPointMake(bottomSize.width, 0));
            break;
        }
    }
}

// Skips children that are not layers, such as the background. The list may be null, which the loop
// condition checks on each pass.
template <class F> void Parallax::eachLayer(F&& apply) {
    CCArray* list = children();
    for (uint32_t i = 0; list && i < list->count(); ++i)
        if (auto* layer = dynamic_cast<ParallaxLayer*>(list->at<CCNode>(i))) apply(layer);
}

void Parallax::setSimulatedScale(float scale) {
    simulatedScale_ = scale;
    eachLayer([scale](ParallaxLayer* layer) {
        // At scale 0.6 a layer of factor 0.5 gets 0.8, one of factor 1 gets 0.6, and one of factor
        // 0 stays at 1.
        const float layerScale = Utils::lerp(1.0f, scale, layer->parallaxFactor());
        layer->setScale(layerScale);
        layer->setSimulatedScale(layerScale);
    });
}

void Parallax::setSimulatedPosition(CGPoint position) {
    simulatedPosition_ = position;
    eachLayer([position](ParallaxLayer* layer) { layer->setSimulatedPosition(position); });
}

void Parallax::setZoomPoint(CGPoint point) {
    // The layer's own position serves as the pivot, so the camera's movement goes through
    // setSimulatedPosition instead.
    eachLayer([point](ParallaxLayer* layer) { layer->setPosition(point); });
}

// The scene does not schedule itself; ParallaxController calls this at its refreshes.
void Parallax::update(float dt) {
    eachLayer([dt](ParallaxLayer* layer) { layer->update(dt); });
}

void Parallax::cutToTheLeftOfScreenX(float x) {
    CCArray* list = children();
    // The cuts look for ParallaxItem rather than ParallaxLayer, so a child need not be a layer to
    // be cut.
    for (uint32_t i = 0; list && i < list->count(); ++i)
        if (auto* item = dynamic_cast<ParallaxItem*>(list->at<CCNode>(i))) item->cutToTheLeftOf(x);
}

void Parallax::cutToTheRightOfScreenX(float x) {
    CCArray* list = children();
    for (uint32_t i = 0; list && i < list->count(); ++i)
        if (auto* item = dynamic_cast<ParallaxItem*>(list->at<CCNode>(i))) item->cutToTheRightOf(x);
}

} // namespace pello
