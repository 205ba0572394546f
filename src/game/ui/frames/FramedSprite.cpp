/*
 * Builds a frame from nine tiles and lays it out for a requested size. Making one checks the
 * description, loads the texture and gives each place of a three by three grid its own tile,
 * indexed [column][row] from the bottom left. Nothing is drawable until requestSize has chosen the
 * repeat counts, positioned the tiles and had them write their quads into the frame's atlas. After
 * that draw sends the whole atlas at once, and colour or opacity changes go through the tiles,
 * which rewrite their own quads.
 */
#include "game/ui/frames/FramedSprite.h"

#include "foundation/Log.h"
#include "foundation/storage/PropertyList.h"
#include "game/shell/resources/CustomBundle.h"
#include "game/shell/utils/BundleUtils.h"
#include "game/shell/utils/GeometryUtils.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/textures/CCTextureCache.h"

#include <GLES/gl.h>

#include <cmath>

namespace pello {

namespace {
constexpr const char* kFormatError =
    "FramedSprite::initWithDictionary - dictionary not in the correct format";
constexpr const char* kTextureError = "FramedSprite::initWithDictionary - Texture not found";
constexpr const char* kFrameError = "FramedSprite::initWithDictionary - sprite frame not found";
} // namespace

// Index 0 is left or bottom and 2 is right or top, so (2, 0) gives "Bottom_Right". Values out of
// range fall back to left and top.
std::string FramedSprite::placeToString(int horizontal, int vertical) {
    const char* across = horizontal == 0   ? "Left"
                         : horizontal == 1 ? "Mid"
                         : horizontal == 2 ? "Right"
                                           : "Left";
    const char* up = vertical == 0 ? "Bottom" : vertical == 1 ? "Mid" : vertical == 2 ? "Top" : "Top";
    return std::string(up) + "_" + across;
}

// Flips are tested for presence, not value, since false is a valid setting. initWithDictionary
// relies on this check when it reads the nine places without null tests.
std::string FramedSprite::checkDictionary(const Dictionary* description) {
    if (!description || !description->valueForKey("texture").string()) return kFormatError;
    for (int h = 0; h < 3; ++h) {
        for (int v = 0; v < 3; ++v) {
            Dictionary* place = description->dictionaryForKey(placeToString(h, v));
            if (!place || !place->valueForKey("spriteFrame").string() ||
                place->valueForKey("flipX").isNil() || place->valueForKey("flipY").isNil())
                return kFormatError;
        }
    }
    return "";
}

Ref<FramedSprite> FramedSprite::framedSpriteWithDictionary(const Dictionary* description) {
    auto sprite = makeAutoreleased<FramedSprite>();
    if (!sprite->initWithDictionary(description)) return nullptr;
    return sprite;
}

// Reads the plist directly, without the cutting that FramedSpriteCache does, so the file must
// already list all nine places.
Ref<FramedSprite> FramedSprite::framedSpriteWithContentsOfFile(const std::string& name) {
    std::string path = Utils::bundlePathForResource(name, "plist");
    std::optional<Value> read = path.empty() ? std::nullopt : PropertyList::readFile(path);
    if (!read || !read->dictionary()) {
        logLine("framed sprite description not found: %s", name.c_str());
        return nullptr;
    }
    return framedSpriteWithDictionary(read->dictionary());
}

FramedSprite::~FramedSprite() = default;

bool FramedSprite::initWithDictionary(const Dictionary* description) {
    std::string problem = checkDictionary(description);
    if (!problem.empty()) {
        logLine("%s", problem.c_str());
        return false;
    }
    std::string textureName = description->stringForKey("texture");
    CustomBundle bundle(CustomBundle::deviceSuffix());
    CCTexture2D* texture =
        CCTextureCache::sharedTextureCache()->addImage(bundle.sharedResourcePath(textureName + ".png"));
    if (!texture) {
        logLine("%s: %s", kTextureError, textureName.c_str());
        return false;
    }
    // Nine is a starting capacity; requestSize resizes it to the number of quads.
    atlas_ = CCTextureAtlas::createWithTexture(texture, 9);
    color_ = ccc3(255, 255, 255);
    opacity_ = 255;
    allowHorizontalScale_ = description->boolForKey("scaleHorizontal");
    allowVerticalScale_ = description->boolForKey("scaleVertical");
    CCSpriteFrameCache* frames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int h = 0; h < 3; ++h) {
        for (int v = 0; v < 3; ++v) {
            Dictionary* place = description->dictionaryForKey(placeToString(h, v));
            std::string frameName = place->stringForKey("spriteFrame");
            CCSpriteFrame* frame = frames->spriteFrameByName(frameName);
            if (!frame) {
                logLine("%s: %s", kFrameError, frameName.c_str());
                return false;
            }
            Ref<FramedSpriteTile> tile = FramedSpriteTile::tileWithFramedSprite(this);
            tile->setDisplayFrame(frame);
            tile->setFlipX(place->boolForKey("flipX"));
            tile->setFlipY(place->boolForKey("flipY"));
            placeSprites_[h][v] = tile;
        }
    }
    // The middle column may stretch sideways and the middle row upwards, so the centre can do both
    // and the corners neither. The flags take effect when requestSize next sets the repetitions.
    for (int i = 0; i < 3; ++i) {
        placeSprites_[1][i]->setAllowHorizontalScale(allowHorizontalScale_);
        placeSprites_[i][1]->setAllowVerticalScale(allowVerticalScale_);
    }
    return true;
}

// For a length of 130 and a unit of 50 the quotient is 2.6, giving 2, 3 and 3 for preferences 0, 1
// and 2. Preference 2 ignores an excess below about 2 percent of a unit: 2.01 stays 2. A negative
// length is rounded by its magnitude, so it mirrors the positive one.
int FramedSprite::calAproximatedSize(float length, int preference, float unit) {
    if (length < 0) return -calAproximatedSize(-length, preference, unit);
    float q = length / unit;
    switch (preference) {
    case 0:
        return static_cast<int>(q);
    case 1:
        return static_cast<int>(q + 0.5f);
    case 2:
        return static_cast<int>(q + 0.98f);
    default:
        return static_cast<int>(length);
    }
}

// Answers a size without touching the layout. A negative count becomes 0.1, which ends as 0 for
// preferences 0 and 1 but as 1 for preference 2, where 0.1 + 0.98 passes 1.
CGSize FramedSprite::calcSizeForRepetition(CGSize repetitions, int preference) {
    float columns = repetitions.width < 0 ? 0.1f : repetitions.width;
    float rows = repetitions.height < 0 ? 0.1f : repetitions.height;
    int wholeColumns = calAproximatedSize(columns, preference, 1);
    int wholeRows = calAproximatedSize(rows, preference, 1);
    if (!placeSprites_[1][1]) return CGSizeZero;
    CGSize bl = placeSprites_[0][0]->contentSize(), br = placeSprites_[2][0]->contentSize();
    CGSize tl = placeSprites_[0][2]->contentSize(), mm = placeSprites_[1][1]->contentSize();
    return CGSizeMake(bl.width + wholeColumns * mm.width + br.width,
                      bl.height + wholeRows * mm.height + tl.height);
}

// Corners keep their size and the middle takes the rest. For width 200 with side pieces of 20 and
// a middle of 50, 160 remain: preference 0 fits 3 pieces and obtains 190, preference 2 takes 4 and
// obtains 240, and horizontal scaling uses 3.2 to reach exactly 200. Callers therefore need the
// returned size.
CGSize FramedSprite::requestSize(CGSize size, int preference) {
    if (!placeSprites_[1][1]) return CGSizeZero;
    CGSize bl = placeSprites_[0][0]->contentSize(), br = placeSprites_[2][0]->contentSize();
    CGSize tl = placeSprites_[0][2]->contentSize(), mm = placeSprites_[1][1]->contentSize();
    float midW = size.width - br.width - bl.width;
    float midH = size.height - tl.height - bl.height;
    int nW = mm.width > 0 ? calAproximatedSize(midW, preference, mm.width) : 0;
    int nH = mm.height > 0 ? calAproximatedSize(midH, preference, mm.height) : 0;
    float cols = allowHorizontalScale_ && mm.width > 0 ? midW / mm.width : static_cast<float>(nW);
    float rows = allowVerticalScale_ && mm.height > 0 ? midH / mm.height : static_cast<float>(nH);
    // A request smaller than the corners gives a negative count; zero leaves the corners touching,
    // larger than asked.
    if (cols < 0) cols = 0;
    if (rows < 0) rows = 0;
    CGSize obtained =
        CGSizeMake(bl.width + cols * mm.width + br.width, bl.height + rows * mm.height + tl.height);
    setContentSize(obtained);

    CGPoint odd = Utils::computeOffsetIfOddSize(obtained, anchorPoint());
    // The same offset is taken from each position, so the tiles shift as one block and stay
    // joined.
    float sx = -odd.x, sy = -odd.y;
    const float xs[3] = {sx, bl.width + sx, bl.width + cols * mm.width + sx};
    const float ys[3] = {sy, bl.height + sy, bl.height + rows * mm.height + sy};
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 3; ++v)
            placeSprites_[h][v]->setPosition(CGPointMake(xs[h], ys[v]));
    // Corners keep the single repetition from their constructor. A fractional count occurs only in
    // a direction that may scale, where the tile turns it into a stretch and still draws once.
    placeSprites_[1][0]->setRepetitionSize(CGSizeMake(cols, 1));
    placeSprites_[1][2]->setRepetitionSize(CGSizeMake(cols, 1));
    placeSprites_[0][1]->setRepetitionSize(CGSizeMake(1, rows));
    placeSprites_[2][1]->setRepetitionSize(CGSizeMake(1, rows));
    placeSprites_[1][1]->setRepetitionSize(CGSizeMake(cols, rows));

    // Cuts the counts to whole numbers just as populateAtlas does, so the capacity matches the
    // quads about to be written.
    int count = 0;
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 3; ++v) {
            CGSize reps = placeSprites_[h][v]->realRepetitionSize();
            count += static_cast<int>(reps.width) * static_cast<int>(reps.height);
        }
    frameCount_ = count;
    // Without this, a smaller layout would leave quads of a larger one behind.
    atlas_->removeAllQuads();
    atlas_->resizeCapacity(static_cast<uint32_t>(std::max(frameCount_, 1)));
    int index = 0;
    for (int h = 0; h < 3; ++h)
        for (int v = 0; v < 3; ++v)
            index += placeSprites_[h][v]->populateAtlas(atlas_, index);
    return obtained;
}

void FramedSprite::draw() {
    if (!atlas_ || atlas_->totalQuads() == 0) return;
    atlas_->drawQuads();
}

// The tiles are not children, so only draw shows them. Children with negative z go beneath the
// frame, the others above it. They are moved by the anchor point while the frame's quads are not,
// hence the separate matrix around each group.
void FramedSprite::visit() {
    if (!visible_) return;
    glPushMatrix();
    transform();
    CCArray* all = children();
    if (all && all->count() > 0) {
        uint32_t i = 0;
        glPushMatrix();
        glTranslatef(anchorPointInPixels_.x, anchorPointInPixels_.y, 0);
        for (; i < all->count(); ++i) {
            auto* child = static_cast<CCNode*>(all->objectAtIndex(i));
            // Stopping here relies on the children being in ascending z order; the second loop
            // carries on from the same i.
            if (child->zOrder() >= 0) break;
            child->visit();
        }
        glPopMatrix();
        draw();
        glPushMatrix();
        glTranslatef(anchorPointInPixels_.x, anchorPointInPixels_.y, 0);
        for (; i < all->count(); ++i)
            static_cast<CCNode*>(all->objectAtIndex(i))->visit();
        glPopMatrix();
    } else {
        draw();
    }
    glPopMatrix();
}

// Tiles that are laid out rewrite their quads at once, so no new requestSize is needed. Before a
// successful init some may be null.
void FramedSprite::setColor(ccColor3B color) {
    color_ = color;
    for (auto& column : placeSprites_)
        for (auto& tile : column)
            if (tile) tile->setColor(color);
}

void FramedSprite::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    for (auto& column : placeSprites_)
        for (auto& tile : column)
            if (tile) tile->setOpacity(opacity);
}

} // namespace pello
