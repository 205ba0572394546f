/*
 * Turns named descriptions into framed sprites, keeping each processed description for later use.
 * A request looks in the cache, reads the plist on a miss, and passes it through processDictionary
 * before storing it. That step cuts a single source image into nine sprite frames, registers them
 * in the shared sprite frame cache and writes the nine place entries that FramedSprite expects.
 * The two sides meet only through the frame names, so both must build them alike.
 */
#include "game/ui/frames/FramedSpriteCache.h"

#include "foundation/Log.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/Manager.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/shell/utils/BundleUtils.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/textures/CCTextureCache.h"

namespace pello {

namespace {
Ref<FramedSpriteCache>& instance() {
    static Ref<FramedSpriteCache> shared;
    return shared;
}
} // namespace

FramedSpriteCache* FramedSpriteCache::sharedFramedSpriteCache() {
    if (!instance()) instance() = makeRef<FramedSpriteCache>();
    return instance().get();
}

void FramedSpriteCache::clearCache() {
    instance() = nullptr;
}

// The cache owns the returned dictionary, so a caller that keeps it past clearCache must hold its
// own reference. Failures are not stored: the next call reads the file again.
Dictionary* FramedSpriteCache::descriptionNamed(const std::string& name) {
    if (Dictionary* cached = framedSpritesDescriptions_->dictionaryForKey(name)) return cached;
    std::string path = Utils::bundlePathForResource(name, "plist");
    std::optional<Value> read = path.empty() ? std::nullopt : PropertyList::readFile(path);
    if (!read || !read->dictionary()) {
        logLine("framed sprite description not found: %s", name.c_str());
        return nullptr;
    }
    Ref<Dictionary> processed = processDictionary(read->dictionary(), name);
    if (!processed) return nullptr;
    framedSpritesDescriptions_->set(name, Value(processed));
    return processed.get();
}

Ref<FramedSprite> FramedSpriteCache::framedSpriteWithName(const std::string& name) {
    Dictionary* description = descriptionNamed(name);
    if (!description) return nullptr;
    return FramedSprite::framedSpriteWithDictionary(description);
}

// A description without "UniqueImage" passes through unchanged. Otherwise the work is done on a
// copy, which keeps the other settings such as "texture" and the scale flags.
Ref<Dictionary> FramedSpriteCache::processDictionary(Dictionary* dictionary, const std::string& name) {
    Dictionary* unique = dictionary->dictionaryForKey("UniqueImage");
    if (!unique) return Ref<Dictionary>(dictionary);
    Ref<Dictionary> processed = dictionary->copy().cast<Dictionary>();
    processed->remove("UniqueImage");
    std::string textureName = dictionary->stringForKey("texture");
    CustomBundle bundle(CustomBundle::deviceSuffix());
    CCTexture2D* texture =
        textureName.empty()
            ? nullptr
            : CCTextureCache::sharedTextureCache()->addImage(bundle.sharedResourcePath(textureName + ".png"));
    if (!texture) {
        logLine("FramedSprite::initWithDictionary - Texture not found: %s (description %s.plist)",
                textureName.c_str(), name.c_str());
        return nullptr;
    }
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    std::string sourceName = unique->stringForKey("Source_Frame");
    CGRect source;
    if (CCSpriteFrame* frame = frames->spriteFrameByName(sourceName)) {
        // The slices are cut from the description's own texture, so this rectangle has to refer to
        // that same image.
        source = frame->rectInPixels();
    } else if (sourceName == textureName + ".png") {
        // A description whose source is its whole image needs no sheet.
        CGSize image = texture->contentSizeInPixels();
        source = CGRectMake(0, 0, image.width, image.height);
    } else {
        logLine("FramedSprite::initWithDictionary - sprite frame not found: %s (description %s.plist)",
                sourceName.c_str(), name.c_str());
        return nullptr;
    }
    const float x0 = source.origin.x, y0 = source.origin.y, w = source.size.width, h = source.size.height;
    // Cuts are offsets from the source's origin, multiplied by deviceScale. With origin 100, width
    // 120, cuts 20 and 40 and a deviceScale of 2, the edges are 100, 140, 180 and 220, making
    // three slices of 40.
    const float xs[4] = {x0, x0 + unique->floatForKey("X_Left") * deviceScale,
                         x0 + unique->floatForKey("X_Right") * deviceScale, x0 + w};
    const float ys[4] = {y0, y0 + unique->floatForKey("Y_Bottom") * deviceScale,
                         y0 + unique->floatForKey("Y_Top") * deviceScale, y0 + h};
    for (int c = 0; c < 3; ++c) {
        for (int b = 0; b < 3; ++b) {
            CGRect rect = CGRectMake(xs[c], ys[b], xs[c + 1] - xs[c], ys[b + 1] - ys[b]);
            // Catches cuts that are out of order or outside the source. A slice of zero size is
            // accepted, and requestSize guards its divisions against one.
            if (rect.size.width < 0 || rect.size.height < 0) {
                logLine("FramedSprite::initWithDictionary - dictionary not in the correct format: cuts of "
                        "%s.plist",
                        name.c_str());
                return nullptr;
            }
            Ref<CCSpriteFrame> frame = CCSpriteFrame::create(texture, rect, false, CGPointZero, rect.size);
            // Bands are counted from the top of the image but places from the bottom, so band 0
            // becomes row 2, "Top". Including the description's name keeps frames of different
            // descriptions apart.
            frames->addSpriteFrame(frame,
                                   "FramedSprite_" + name + "_" + FramedSprite::placeToString(c, 2 - b));
        }
    }
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 3; ++v) {
            std::string place = FramedSprite::placeToString(c, v);
            // Both flips must be present, even as false, or checkDictionary refuses the
            // description.
            processed->set(place,
                           Value(Dictionary::create({{"spriteFrame", "FramedSprite_" + name + "_" + place},
                                                     {"flipX", false},
                                                     {"flipY", false}})));
        }
    return processed;
}

} // namespace pello
