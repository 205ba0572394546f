/*
 * Shows a textured rectangle in one of two ways: by its own draw call, from a quad with local
 * corners, or through a batch node, where the corners are transformed here and written into a
 * shared texture atlas. Setters update the sprite's quad or its node values and mark a batched
 * sprite dirty; updateTransform later computes the corners of dirty sprites. Once they are
 * written, the atlas holds the current corners, while the sprite's own quad remains the source for
 * colours and texture coordinates. Texture changes are allowed only outside a batch, so the
 * initialisers attach the batch node last.
 */
#include "orrery/sprites/CCSprite.h"

#include "foundation/Assert.h"
#include "foundation/Log.h"
#include "foundation/Text.h"
#include "orrery/sprites/CCAnimation.h"
#include "orrery/sprites/CCAnimationCache.h"
#include "orrery/sprites/CCSpriteBatchNode.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"
#include "orrery/support/ccUtils.h"
#include "orrery/textures/CCTextureAtlas.h"
#include "orrery/textures/CCTextureCache.h"

#include <cmath>
#include <cstddef>

namespace {
constexpr const char* kCCSpriteSource = "libs/Orrery/CCSprite";
constexpr float kDegreesToRadians = 0.017453292f;

// A failed initialiser drops the sprite here and the caller gets null, as spriteWithFile does for
// an image that cannot be loaded.
template <class Init> Ref<CCSprite> made(Init init) {
    auto sprite = makeRef<CCSprite>();
    if (!init(sprite.get())) return nullptr;
    return ccAutoreleased(std::move(sprite));
}

// Once per name: a missing coin frame is asked for by every coin of the run.
void reportMissingSpriteFrame(const std::string& name) {
    if (!Log::firstTime("Orrery missing frame " + name)) return;
    logLine(LogLevel::Error,
            "Orrery: Invalid spriteFrameName: %s (no such frame in the sprite-frame cache; "
            "an empty sprite stands in)",
            name.c_str());
}

// With a = d = 1, b = c = 0, tx = 10 and ty = 5, the point (2, 3) becomes (12, 8).
CGPoint apply(const CGAffineTransform& m, float x, float y) {
    return CGPoint{m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty};
}

// A corner in the atlas with the sprite's colour and texture coordinates.
inline void placeCorner(ccV3F_C4B_T2F& drawn, const ccV3F_C4B_T2F& own, const ccVertex3F& vertex) {
    drawn.vertices = vertex;
    drawn.colors = own.colors;
    drawn.texCoords = own.texCoords;
}
} // namespace

Ref<CCSprite> CCSprite::sprite() {
    return made([](CCSprite* s) { return s->init(); });
}
Ref<CCSprite> CCSprite::spriteWithTexture(CCTexture2D* texture) {
    return made([&](CCSprite* s) { return s->initWithTexture(texture); });
}
Ref<CCSprite> CCSprite::spriteWithTexture(CCTexture2D* texture, CGRect rect) {
    return made([&](CCSprite* s) { return s->initWithTexture(texture, rect); });
}
Ref<CCSprite> CCSprite::spriteWithFile(const std::string& filename) {
    return made([&](CCSprite* s) { return s->initWithFile(filename); });
}
Ref<CCSprite> CCSprite::spriteWithFile(const std::string& filename, CGRect rect) {
    return made([&](CCSprite* s) { return s->initWithFile(filename, rect); });
}
Ref<CCSprite> CCSprite::spriteWithSpriteFrame(CCSpriteFrame* frame) {
    return made([&](CCSprite* s) { return s->initWithSpriteFrame(frame); });
}
Ref<CCSprite> CCSprite::spriteWithSpriteFrameName(const std::string& name) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    // Frames come from the bundle's sheets: a damaged sheet leaves its names unknown, and the
    // node that asked for one draws nothing instead of ending the program.
    if (!frame) {
        reportMissingSpriteFrame(name);
        return sprite();
    }
    return spriteWithSpriteFrame(frame);
}
Ref<CCSprite> CCSprite::spriteWithCGImage(const Image& image, const std::string& key) {
    return made([&](CCSprite* s) { return s->initWithCGImage(image, key); });
}
Ref<CCSprite> CCSprite::spriteWithBatchNode(CCSpriteBatchNode* batchNode, CGRect rect) {
    return made([&](CCSprite* s) { return s->initWithBatchNode(batchNode, rect); });
}

// The initWith... methods run init again on the constructed sprite, so init has to set state
// afresh and not rely on untouched members.
CCSprite::CCSprite() {
    CCSprite::init();
}

CCSprite::~CCSprite() = default;

bool CCSprite::init() {
    spriteDirty_ = spriteRecursiveDirty_ = false;
    // Leaving the batch comes first, because setTexture below asserts that the sprite has no batch
    // node.
    useSelfRender();
    opacityModifyRGB_ = true;
    opacity_ = 255;
    color_ = colorUnmodified_ = ccWHITE;
    blendFunc_ = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
    // Colour and opacity must be set by now, since this call reads them through updateBlendFunc. A
    // null texture selects the GL_SRC_ALPHA blend and turns opacityModifyRGB_ off, and an empty
    // sprite stays in that mode.
    setTexture(nullptr);
    // Clearing the quad also wipes the colours that setTexture has just written, which is why
    // white is put back below.
    quad_ = ccV3F_C4B_T2F_Quad{};
    flipX_ = flipY_ = false;
    animations_.reset();
    anchorPoint_ = CGPoint{0.5f, 0.5f};
    offsetPositionInPixels_ = CGPointZero;
    honorParentTransform_ = kCCHonorParentTransformAll;
    spriteHasChildren_ = false;
    const ccColor4B white{255, 255, 255, 255};
    quad_.bl.colors = quad_.br.colors = quad_.tl.colors = quad_.tr.colors = white;
    setTextureRectInPixels(CGRectZero, false, CGSizeZero);
    return true;
}

bool CCSprite::initWithTexture(CCTexture2D* texture) {
    PELLO_ASSERT(texture != nullptr, kCCSpriteSource, "Invalid texture for sprite");
    CGSize size = texture->contentSize();
    return initWithTexture(texture, CGRect{CGPointZero, size});
}

bool CCSprite::initWithTexture(CCTexture2D* texture, CGRect rect) {
    PELLO_ASSERT(texture != nullptr, kCCSpriteSource, "Invalid texture for sprite");
    init();
    // The texture goes in before the rect: texture coordinates are fractions of the texture's
    // size, and updateTextureCoords does nothing without a texture.
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool CCSprite::initWithFile(const std::string& filename) {
    PELLO_ASSERT(!filename.empty(), kCCSpriteSource, "Invalid filename for sprite");
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(filename);
    // False here becomes a null sprite in the static makers, unlike an unknown frame name, which
    // gives an empty sprite.
    if (!texture) return false;
    return initWithTexture(texture);
}

bool CCSprite::initWithFile(const std::string& filename, CGRect rect) {
    PELLO_ASSERT(!filename.empty(), kCCSpriteSource, "Invalid filename for sprite");
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(filename);
    if (!texture) return false;
    return initWithTexture(texture, rect);
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
    PELLO_ASSERT(frame != nullptr, kCCSpriteSource, "Invalid spriteFrame for sprite");
    bool ok = initWithTexture(frame->texture(), frame->rect());
    // The first step knows only the texture and rect; this one adds the frame's rotation, its trim
    // offset and its original size.
    setDisplayFrame(frame);
    return ok;
}

bool CCSprite::initWithSpriteFrameName(const std::string& name) {
    PELLO_ASSERT(!name.empty(), kCCSpriteSource, "Invalid spriteFrameName for sprite");
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!frame) {
        reportMissingSpriteFrame(name);
        // An unknown name still counts as success and leaves an empty sprite, so callers need no
        // null check for it.
        return init();
    }
    return initWithSpriteFrame(frame);
}

bool CCSprite::initWithCGImage(const Image& image, const std::string& key) {
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addCGImage(image, key);
    if (!texture) return false;
    return initWithTexture(texture);
}

bool CCSprite::initWithCGImage(const Image& image) {
    return initWithCGImage(image, Text::format("%08X", unsigned(reinterpret_cast<uintptr_t>(&image))));
}

bool CCSprite::initWithBatchNode(CCSpriteBatchNode* batchNode, CGRect rect) {
    bool ok = initWithTexture(batchNode->texture(), rect);
    // The batch node is attached last because initWithTexture resets the sprite to drawing itself
    // and then calls setTexture, which a batched sprite may not do.
    useBatchNode(batchNode);
    return ok;
}

bool CCSprite::initWithBatchNodeRectInPixels(CCSpriteBatchNode* batchNode, CGRect rect) {
    bool ok = initWithTexture(batchNode->texture());
    // Replaces the whole-texture rect from the line above, while the sprite still takes its
    // texture from texture_.
    setTextureRectInPixels(rect, false, rect.size);
    useBatchNode(batchNode);
    return ok;
}

std::string CCSprite::description() const {
    return Text::format("<%s = %08X | Rect = (%.2f,%.2f,%.2f,%.2f) | tag = %i | atlasIndex = %i>", "CCSprite",
                        unsigned(reinterpret_cast<uintptr_t>(this)), double(rect_.origin.x),
                        double(rect_.origin.y), double(rect_.size.width), double(rect_.size.height), tag_,
                        int(atlasIndex_));
}

void CCSprite::useSelfRender() {
    spriteCornersInAtlas_ = false;
    atlasIndex_ = kCCSpriteIndexNotInitialized;
    spriteUsesBatchNode_ = false;
    textureAtlas_ = nullptr;
    batchNode_ = nullptr;
    spriteDirty_ = spriteRecursiveDirty_ = false;
    // The quad may hold corners from its time in a batch, so they are rebuilt without any
    // transform.
    setLocalCorners();
}

void CCSprite::useBatchNode(CCSpriteBatchNode* batchNode) {
    // Every caller inserts the sprite (or writes its quad) next, dirty: its corners are computed
    // again before anything draws them.
    spriteCornersInAtlas_ = false;
    spriteUsesBatchNode_ = true;
    textureAtlas_ = batchNode->textureAtlas();
    batchNode_ = batchNode;
}

// Corners in the sprite's own space, with y pointing up. An offset of (3, 2) and a rect of 10 by
// 20 give a bottom left of (3, 2) and a top right of (13, 22).
void CCSprite::setLocalCorners() {
    const float x1 = offsetPositionInPixels_.x, y1 = offsetPositionInPixels_.y;
    const float x2 = x1 + rectInPixels_.size.width, y2 = y1 + rectInPixels_.size.height;
    quad_.bl.vertices = {x1, y1, 0};
    quad_.br.vertices = {x2, y1, 0};
    quad_.tl.vertices = {x1, y2, 0};
    quad_.tr.vertices = {x2, y2, 0};
}

// The rect's size doubles as the untrimmed size, so the centring term in the offset is zero.
void CCSprite::setTextureRect(CGRect rect) {
    setTextureRectInPixels(rect, false, rect.size);
}

// Sets the picture's place in the texture and inside the sprite's content box, which keeps the
// size from before trimming. A 20 by 30 picture from a 32 by 40 original with a centre offset of
// (1, -2) starts at x = 1 + 12 / 2 = 7 and y = -2 + 10 / 2 = 3. Flipped in x, it starts at -1 + 6
// = 5.
void CCSprite::setTextureRectInPixels(CGRect rect, bool rotated, CGSize untrimmedSize) {
    // Both rects take the same value: isFrameDisplayed compares rect_, while displayedFrame and
    // the corner code use rectInPixels_.
    rectInPixels_ = rect_ = rect;
    rectRotated_ = rotated;
    // The content size must be set before the offset below, which is computed from it.
    setContentSizeInPixels(untrimmedSize);
    updateTextureCoords(rectInPixels_);
    CGPoint offset = unflippedOffsetPositionFromCenter_;
    if (flipX_) offset.x = -offset.x;
    if (flipY_) offset.y = -offset.y;
    offsetPositionInPixels_.x = offset.x + (contentSizeInPixels_.width - rectInPixels_.size.width) / 2;
    offsetPositionInPixels_.y = offset.y + (contentSizeInPixels_.height - rectInPixels_.size.height) / 2;
    // A batched sprite needs its corners transformed, which updateTransform does later; a sprite
    // that draws itself keeps local corners at once.
    if (spriteUsesBatchNode_)
        spriteDirty_ = true;
    else
        setLocalCorners();
}

void CCSprite::updateTextureCoords(CGRect rect) {
    CCTexture2D* texture =
        spriteUsesBatchNode_ ? (textureAtlas_ ? textureAtlas_->texture() : nullptr) : texture_.get();
    // With no texture there is no size to divide by, so the old coordinates stay.
    if (!texture) return;
    // Tells placeQuadInAtlas to write colours and coordinates too, not just the corners.
    spriteQuadChanged_ = true;
    const float atlasWidth = float(texture->pixelsWide());
    const float atlasHeight = float(texture->pixelsHigh());
    float left, right, top, bottom;
    // The picture lies on its side in the atlas, so its width runs down the texture and its height
    // across. In a 256 by 128 atlas, a rect at (64, 64) that is 32 wide and 64 high gives left
    // 0.25, right 0.5, top 0.5 and bottom 0.75.
    if (rectRotated_) {
        left = rect.origin.x / atlasWidth;
        right = left + rect.size.height / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = top + rect.size.width / atlasHeight;
        // Going across the sprite moves down the texture here, so a horizontal flip swaps top and
        // bottom and a vertical one swaps left and right.
        if (flipX_) std::swap(top, bottom);
        if (flipY_) std::swap(left, right);
        quad_.bl.texCoords = {left, top};
        quad_.br.texCoords = {left, bottom};
        quad_.tl.texCoords = {right, top};
        quad_.tr.texCoords = {right, bottom};
    } else {
        left = rect.origin.x / atlasWidth;
        right = left + rect.size.width / atlasWidth;
        top = rect.origin.y / atlasHeight;
        bottom = top + rect.size.height / atlasHeight;
        if (flipX_) std::swap(left, right);
        if (flipY_) std::swap(top, bottom);
        // Texture rows are counted from the picture's top, so the lower corners take the larger
        // coordinate.
        quad_.bl.texCoords = {left, bottom};
        quad_.br.texCoords = {right, bottom};
        quad_.tl.texCoords = {left, top};
        quad_.tr.texCoords = {right, top};
    }
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
    // Stored before the rect is set, because setTextureRectInPixels derives the drawn offset from
    // it.
    unflippedOffsetPositionFromCenter_ = frame->offsetInPixels();
    CCTexture2D* newTexture = frame->texture();
    // Frames from the same sheet share a texture name and skip setTexture. That lets a batched
    // sprite change frames at all, since setTexture asserts against a batch, and it keeps the
    // current blend function.
    if (!texture_ || !newTexture || newTexture->name() != texture_->name()) setTexture(newTexture);
    rectRotated_ = frame->rotated();
    setTextureRectInPixels(frame->rectInPixels(), frame->rotated(), frame->originalSizeInPixels());
}

// Searches only the animations added to this sprite; setDisplayFrameWithAnimationName searches the
// shared cache. An unknown name or an index past the end leaves the frame null and meets the
// assertion.
void CCSprite::setDisplayFrame(const std::string& animationName, uint32_t frameIndex) {
    if (!animations_) animations_ = std::make_unique<std::unordered_map<std::string, Ref<CCAnimation>>>();
    CCSpriteFrame* frame = nullptr;
    if (auto it = animations_->find(animationName); it != animations_->end()) {
        CCArray* frames = it->second->frames();
        if (frames && frameIndex < frames->count()) frame = frames->at<CCSpriteFrame>(frameIndex);
    }
    PELLO_ASSERT(frame != nullptr, kCCSpriteSource, "CCSprite#setDisplayFrame. Invalid frame");
    setDisplayFrame(frame);
}

void CCSprite::setDisplayFrameWithAnimationName(const std::string& animationName, uint32_t frameIndex) {
    PELLO_ASSERT(!animationName.empty(), kCCSpriteSource,
                 "CCSprite#setDisplayFrameWithAnimationName. animationName must not be nil");
    CCAnimation* animation = CCAnimationCache::sharedAnimationCache()->animationByName(animationName);
    PELLO_ASSERT(animation != nullptr, kCCSpriteSource,
                 "CCSprite#setDisplayFrameWithAnimationName: Frame not found");
    CCArray* frames = animation->frames();
    CCSpriteFrame* frame =
        frames && frameIndex < frames->count() ? frames->at<CCSpriteFrame>(frameIndex) : nullptr;
    PELLO_ASSERT(frame != nullptr, kCCSpriteSource, "CCSprite#setDisplayFrame. Invalid frame");
    setDisplayFrame(frame);
}

// Compares the rect and the texture's name, not the frame object, so an equal copy of a frame also
// matches. A missing texture on either side gives false.
bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) const {
    CGRect r = frame->rect();
    return r == rect_ && frame->texture() && texture_ && frame->texture()->name() == texture_->name();
}

// Builds a new frame from the current state. The offset is the unflipped one, because
// setDisplayFrame applies the flips again when the frame is put back, as CCAnimate does on
// stopping.
Ref<CCSpriteFrame> CCSprite::displayedFrame() const {
    return CCSpriteFrame::frameWithTexture(texture_.get(), rectInPixels_, rectRotated_,
                                           unflippedOffsetPositionFromCenter_, contentSizeInPixels_);
}

void CCSprite::addAnimation(CCAnimation* animation) {
    // The map is created on first use, so a sprite without animations of its own carries only an
    // empty pointer.
    if (!animations_) animations_ = std::make_unique<std::unordered_map<std::string, Ref<CCAnimation>>>();
    animations_->insert_or_assign(animation->name(), Ref<CCAnimation>(animation));
}

CCAnimation* CCSprite::animationByName(const std::string& name) const {
    PELLO_ASSERT(!name.empty(), kCCSpriteSource, "animationName parameter must be non nil");
    if (!animations_) return nullptr;
    auto it = animations_->find(name);
    return it == animations_->end() ? nullptr : it->second.get();
}

void CCSprite::setFlipX(bool flip) {
    if (flipX_ == flip) return;
    flipX_ = flip;
    // Runs the whole rect step again, since a flip changes both the texture coordinates and the
    // side on which the trimmed margin lies. The arguments are passed by value, so handing over
    // the members being rewritten does no harm.
    setTextureRectInPixels(rectInPixels_, rectRotated_, contentSizeInPixels_);
}

void CCSprite::setFlipY(bool flip) {
    if (flipY_ == flip) return;
    flipY_ = flip;
    setTextureRectInPixels(rectInPixels_, rectRotated_, contentSizeInPixels_);
}

// With premultiplied colour, color_ is already darkened by the opacity, so the colour the caller
// set is returned instead.
ccColor3B CCSprite::color() const {
    return opacityModifyRGB_ ? colorUnmodified_ : color_;
}

void CCSprite::setColor(ccColor3B color) {
    color_ = colorUnmodified_ = color;
    // At opacity 128, a colour of (200, 100, 50) is stored as roughly half of each part, while
    // colorUnmodified_ keeps the full values.
    if (opacityModifyRGB_) color_ = ccc3Premultiplied(color, opacity_);
    updateColor();
}

void CCSprite::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    // Starts from the unmodified colour each time, so fading out and in again loses no precision.
    // The new opacity must already be stored, as setColor multiplies by it.
    if (opacityModifyRGB_) setColor(colorUnmodified_);
    updateColor();
}

void CCSprite::setOpacityModifyRGB(bool modify) {
    // Read before the mode changes: once it is off, color() would return the darkened color_ as if
    // it were the caller's colour.
    ccColor3B current = color();
    opacityModifyRGB_ = modify;
    setColor(current);
}

void CCSprite::updateColor() {
    const ccColor4B colour{color_.r, color_.g, color_.b, opacity_};
    quad_.bl.colors = quad_.br.colors = quad_.tl.colors = quad_.tr.colors = colour;
    if (spriteUsesBatchNode_) {
        // The sprite has no slot in the atlas yet, so the colour waits in quad_ until the corners
        // are first placed.
        if (atlasIndex_ == kCCSpriteIndexNotInitialized) {
            spriteDirty_ = spriteQuadChanged_ = true;
        } else if (spriteCornersInAtlas_) {
            // Only the colours are written, because the corners in quad_ are out of date once the
            // atlas holds the current ones.
            ccV3F_C4B_T2F_Quad& drawn = textureAtlas_->quadToUpdate(atlasIndex_);
            drawn.tl.colors = drawn.bl.colors = drawn.tr.colors = drawn.br.colors = colour;
        } else {
            textureAtlas_->updateQuad(quad_, atlasIndex_);
        }
    }
}

void CCSprite::updateBlendFunc() {
    PELLO_ASSERT(
        !spriteUsesBatchNode_, kCCSpriteSource,
        "CCSprite: updateBlendFunc doesn't work when the sprite is rendered using a CCSpriteBatchNode");
    // Premultiplied pixels already contain their alpha, so the source factor is GL_ONE and the
    // sprite's colour must be scaled by its opacity as well. Otherwise a fading sprite would keep
    // its full brightness.
    if (texture_ && texture_->hasPremultipliedAlpha()) {
        blendFunc_ = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(true);
    } else {
        blendFunc_ = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        setOpacityModifyRGB(false);
    }
}

void CCSprite::setTexture(CCTexture2D* texture) {
    PELLO_ASSERT(!spriteUsesBatchNode_, kCCSpriteSource,
                 "CCSprite: setTexture doesn't work when the sprite is rendered using a CCSpriteBatchNode");
    // The texture is stored first, since updateBlendFunc looks at it to choose the blend. Any
    // blend function set earlier is replaced.
    texture_ = texture;
    updateBlendFunc();
}

void CCSprite::setDirtyRecursively(bool dirty) {
    spriteDirty_ = spriteRecursiveDirty_ = dirty;
    // The corners of child sprites are computed through this one, so they go stale along with it.
    // The cast relies on addChild, which accepts only sprites in a batch.
    if (spriteHasChildren_ && children_)
        for (Object* child : *children_)
            static_cast<CCSprite*>(child)->setDirtyRecursively(true);
}

void CCSprite::getTransformValues(ccTransformValues* values) const {
    values->pos = position_;
    values->scale = CGPoint{scaleX_, scaleY_};
    values->rotation = rotation_;
    values->skew = CGPoint{skewX_, skewY_};
    values->ap = anchorPointInPixels_;
    values->visible = visible_;
}

// Inlined into the frame's path of a moving sprite.
[[gnu::always_inline]] inline void CCSprite::placeQuadInAtlas(const ccVertex3F& tl, const ccVertex3F& bl,
                                                              const ccVertex3F& tr, const ccVertex3F& br) {
    ccV3F_C4B_T2F_Quad& drawn = textureAtlas_->quadToUpdate(atlasIndex_);
    // Writing corners alone is enough only if this slot already has the sprite's colours and
    // coordinates and neither has changed since.
    if (spriteCornersInAtlas_ && !spriteQuadChanged_) {
        // The common frame: only the corners moved.
        drawn.tl.vertices = tl;
        drawn.bl.vertices = bl;
        drawn.tr.vertices = tr;
        drawn.br.vertices = br;
    } else {
        placeCorner(drawn.tl, quad_.tl, tl);
        placeCorner(drawn.bl, quad_.bl, bl);
        placeCorner(drawn.tr, quad_.tr, tr);
        placeCorner(drawn.br, quad_.br, br);
    }
    // From here quad() reads the corners from the atlas, and updateTransform returns early until
    // something marks the sprite dirty again.
    spriteCornersInAtlas_ = true;
    spriteQuadChanged_ = false;
    spriteDirty_ = spriteRecursiveDirty_ = false;
}

// A hidden sprite keeps its slot in the atlas, and four corners on one point cover no pixels. The
// flags are cleared as for a normal write, so showing it again must mark it dirty, which
// setVisible does.
void CCSprite::zeroQuadCorners() {
    const ccVertex3F origin{0, 0, 0};
    placeQuadInAtlas(origin, origin, origin, origin);
}

// Joins the sprite's colours and texture coordinates with the corners in the atlas, when they are
// there. An index at or past the atlas's capacity leaves the sprite's own corners in the result.
ccV3F_C4B_T2F_Quad CCSprite::quad() const {
    ccV3F_C4B_T2F_Quad result = quad_;
    if (spriteCornersInAtlas_ && textureAtlas_ && atlasIndex_ < textureAtlas_->capacity()) {
        const ccV3F_C4B_T2F_Quad& drawn = textureAtlas_->quads()[atlasIndex_];
        result.tl.vertices = drawn.tl.vertices;
        result.bl.vertices = drawn.bl.vertices;
        result.tr.vertices = drawn.tr.vertices;
        result.br.vertices = drawn.br.vertices;
    }
    return result;
}

void CCSprite::setTextureAtlas(CCTextureAtlas* atlas) {
    if (atlas == textureAtlas_) return;
    // The corners kept in the old atlas come back to the sprite's own quad.
    if (spriteCornersInAtlas_) {
        // Must be read before the flag and the atlas pointer change, as quad() uses both to find
        // the old slot.
        const ccV3F_C4B_T2F_Quad kept = quad();
        quad_.tl.vertices = kept.tl.vertices;
        quad_.bl.vertices = kept.bl.vertices;
        quad_.tr.vertices = kept.tr.vertices;
        quad_.br.vertices = kept.br.vertices;
        spriteCornersInAtlas_ = false;
    }
    textureAtlas_ = atlas;
}

// The transform to the batch node's space through the sprites between, out of the way of a
// sprite placed directly in its batch. False when one of them is hidden.
[[gnu::noinline]] bool CCSprite::transformThroughParentSprites(CGAffineTransform* result) {
    CGAffineTransform& matrix = *result;
    matrix = CGAffineTransformIdentity;
    // The sprite's own values all apply; from then on the flags say which parts of the next
    // parent's transform count.
    int flags = kCCHonorParentTransformAll;
    // Walks from this sprite up to the batch node, which is itself left out. Meeting anything but
    // a sprite means the chain does not lead to the batch through sprites.
    for (CCNode* p = this; p && p != static_cast<CCNode*>(batchNode_); p = p->parent()) {
        auto* sprite = dynamic_cast<CCSprite*>(p);
        PELLO_ASSERT(sprite != nullptr, kCCSpriteSource,
                     "CCSprite should be a CCSprite subclass. Probably you initialized an sprite with a "
                     "batchnode, but you didn't add it to the batch node.");
        ccTransformValues tv;
        sprite->getTransformValues(&tv);
        if (!tv.visible) return false;
        // Each call below puts its step ahead of those already in the matrix, so a point meets
        // them in reverse order: anchor, scale, skew, rotation, position.
        CGAffineTransform node = CGAffineTransformIdentity;
        if (flags & kCCHonorParentTransformTranslate)
            node = CGAffineTransformTranslate(node, tv.pos.x, tv.pos.y);
        // Node rotation is clockwise in degrees, while the matrix functions turn counterclockwise
        // in radians, hence the minus sign.
        if (flags & kCCHonorParentTransformRotate)
            node = CGAffineTransformRotate(node, -tv.rotation * kDegreesToRadians);
        if (flags & kCCHonorParentTransformSkew) {
            CGAffineTransform skew{
                1, std::tan(tv.skew.y * kDegreesToRadians), std::tan(tv.skew.x * kDegreesToRadians), 1, 0, 0};
            node = CGAffineTransformConcat(skew, node);
        }
        if (flags & kCCHonorParentTransformScale) node = CGAffineTransformScale(node, tv.scale.x, tv.scale.y);
        node = CGAffineTransformTranslate(node, -tv.ap.x, -tv.ap.y);
        // The steps gathered so far apply first and this node's after them, leading from the
        // sprite's space outwards.
        matrix = CGAffineTransformConcat(matrix, node);
        // Taken from the sprite just handled: it decides what it accepts from the parent visited
        // next.
        flags = sprite->honorParentTransform_;
    }
    return true;
}

void CCSprite::updateTransform() {
    PELLO_ASSERT(spriteUsesBatchNode_, kCCSpriteSource,
                 "updateTransform is only valid when CCSprite is being renderd using an CCSpriteBatchNode");
    // A sprite that is not dirty already has the right corners in the atlas.
    if (!spriteDirty_) return;
    if (!visible_) {
        zeroQuadCorners();
        return;
    }
    CGAffineTransform matrix;
    // A sprite placed directly in the batch has no parent transforms to gather, so its matrix is
    // written out in one step.
    if (!parent_ || parent_ == static_cast<CCNode*>(batchNode_)) {
        // Most sprites are not turned: their frame skips the two calls.
        float c = 1, s = 0;
        if (rotation_ != 0) {
            const float radians = -rotation_ * kDegreesToRadians;
            c = std::cos(radians);
            s = std::sin(radians);
        }
        // Scale first, then rotation, then position. At 90 degrees with scale 1, c is 0 and s is
        // -1, so the point (1, 0) goes to (0, -1), a clockwise turn, before the position is added.
        matrix =
            CGAffineTransform{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, position_.x, position_.y};
        // Sprites without skew avoid two tangents and a matrix product.
        if (skewX_ != 0 || skewY_ != 0) {
            CGAffineTransform skew{
                1, std::tan(skewY_ * kDegreesToRadians), std::tan(skewX_ * kDegreesToRadians), 1, 0, 0};
            matrix = CGAffineTransformConcat(skew, matrix);
        }
        // The anchor's translation, as CGAffineTransformTranslate computes it, without the call.
        const float ax = -anchorPointInPixels_.x, ay = -anchorPointInPixels_.y;
        // With scale 2, no rotation, position (100, 50) and an anchor at (16, 16), tx becomes 100
        // - 32 = 68 and ty 50 - 32 = 18. The anchor point itself then lands on 2 * 16 + 68 = 100
        // and 2 * 16 + 18 = 50, the sprite's position.
        matrix.tx = ax * matrix.a + ay * matrix.c + matrix.tx;
        matrix.ty = ax * matrix.b + ay * matrix.d + matrix.ty;
    } else if (!transformThroughParentSprites(&matrix)) {
        zeroQuadCorners();
        return;
    }
    // The same rectangle as in setLocalCorners, with each corner put through the matrix since a
    // batch draws its sprites without transforms of their own.
    const float x1 = offsetPositionInPixels_.x, y1 = offsetPositionInPixels_.y;
    const float x2 = x1 + rectInPixels_.size.width, y2 = y1 + rectInPixels_.size.height;
    const CGPoint bl = apply(matrix, x1, y1), br = apply(matrix, x2, y1);
    const CGPoint tl = apply(matrix, x1, y2), tr = apply(matrix, x2, y2);
    placeQuadInAtlas({tl.x, tl.y, vertexZ_}, {bl.x, bl.y, vertexZ_}, {tr.x, tr.y, vertexZ_},
                     {br.x, br.y, vertexZ_});
}

void CCSprite::markDirtyAfterGeometryChange() {
    // The recursive flag stays set until the corners are written, so further changes before then
    // cost only this test and do not walk the children again. A sprite that draws itself keeps
    // local corners and needs no mark.
    if (spriteUsesBatchNode_ && !spriteRecursiveDirty_) {
        spriteDirty_ = spriteRecursiveDirty_ = true;
        if (spriteHasChildren_) setDirtyRecursively(true);
    }
}

void CCSprite::setPosition(CGPoint position) {
    // The base class stores the value, and the mark only asks for new corners at the next
    // updateTransform, so moving, turning and scaling a sprite in one frame leads to one
    // computation.
    CCNode::setPosition(position);
    markDirtyAfterGeometryChange();
}
void CCSprite::setPositionInPixels(CGPoint position) {
    CCNode::setPositionInPixels(position);
    markDirtyAfterGeometryChange();
}
void CCSprite::setRotation(float rotation) {
    CCNode::setRotation(rotation);
    markDirtyAfterGeometryChange();
}
void CCSprite::setSkewX(float skew) {
    CCNode::setSkewX(skew);
    markDirtyAfterGeometryChange();
}
void CCSprite::setSkewY(float skew) {
    CCNode::setSkewY(skew);
    markDirtyAfterGeometryChange();
}
void CCSprite::setScaleX(float scale) {
    CCNode::setScaleX(scale);
    markDirtyAfterGeometryChange();
}
void CCSprite::setScaleY(float scale) {
    CCNode::setScaleY(scale);
    markDirtyAfterGeometryChange();
}
void CCSprite::setScale(float scale) {
    CCNode::setScale(scale);
    markDirtyAfterGeometryChange();
}
void CCSprite::setVertexZ(float z) {
    CCNode::setVertexZ(z);
    markDirtyAfterGeometryChange();
}
void CCSprite::setAnchorPoint(CGPoint anchor) {
    CCNode::setAnchorPoint(anchor);
    markDirtyAfterGeometryChange();
}
void CCSprite::setIsRelativeAnchorPoint(bool relative) {
    // The batched transform subtracts the anchor in every case, so a setting that ignores the
    // anchor could not be honoured there.
    PELLO_ASSERT(!spriteUsesBatchNode_, kCCSpriteSource, "relativeTransformAnchor is invalid in CCSprite");
    CCNode::setIsRelativeAnchorPoint(relative);
}
void CCSprite::setVisible(bool visible) {
    CCNode::setVisible(visible);
    // Visibility counts as geometry in a batch, because hiding is done by collapsing the corners,
    // for the children as well.
    markDirtyAfterGeometryChange();
}

void CCSprite::addChild(CCNode* child, int z, int tag) {
    PELLO_ASSERT(child != nullptr, kCCSpriteSource, "Argument must be non-nil");
    CCNode::addChild(child, z, tag);
    if (spriteUsesBatchNode_) {
        auto* sprite = dynamic_cast<CCSprite*>(child);
        PELLO_ASSERT(sprite != nullptr, kCCSpriteSource,
                     "CCSprite only supports CCSprites as children when using CCSpriteBatchNode");
        // A batch draws its atlas with a single texture, so a child with another texture would
        // show the wrong picture.
        PELLO_ASSERT(sprite->texture() && textureAtlas_->texture() &&
                         sprite->texture()->name() == textureAtlas_->texture()->name(),
                     kCCSpriteSource, "CCSprite is not using the same texture id");
        // The slot in the atlas settles what is drawn over what, so it is worked out from z before
        // the child is inserted.
        uint32_t index = batchNode_->atlasIndexForChild(sprite, z);
        batchNode_->insertChild(sprite, index);
    }
    spriteHasChildren_ = true;
}

void CCSprite::reorderChild(CCNode* child, int z) {
    PELLO_ASSERT(child != nullptr, kCCSpriteSource, "Child must be non-nil");
    PELLO_ASSERT(children_ && children_->containsObject(child), kCCSpriteSource,
                 "Child doesn't belong to Sprite");
    if (z == child->zOrder()) return;
    if (spriteUsesBatchNode_) {
        // The parent may hold the last reference to the child, which must survive between the
        // removal and the new addition.
        Ref<CCNode> keep(child);
        // Taking the child out and adding it again gives it a new slot in the atlas. No cleanup is
        // asked for, so its running actions are kept.
        removeChild(child, false);
        addChild(child, z, child->tag());
    } else {
        CCNode::reorderChild(child, z);
    }
}

void CCSprite::removeChild(CCNode* child, bool cleanup) {
    // The quad leaves the atlas while the child is still attached to this sprite; a null child
    // skips this step.
    if (spriteUsesBatchNode_ && child) batchNode_->removeSpriteFromAtlas(static_cast<CCSprite*>(child));
    CCNode::removeChild(child, cleanup);
    // Read from the array afterwards, so the flag stays right even if nothing was removed.
    spriteHasChildren_ = children_ && children_->count() > 0;
}

void CCSprite::removeAllChildrenWithCleanup(bool cleanup) {
    // The children's quads leave the atlas first, because the list needed to find them is emptied
    // by the base class below.
    if (spriteUsesBatchNode_ && children_)
        for (Object* child : *children_)
            batchNode_->removeSpriteFromAtlas(static_cast<CCSprite*>(child));
    CCNode::removeAllChildrenWithCleanup(cleanup);
    spriteHasChildren_ = false;
}

void CCSprite::draw() {
    CCNode::draw();
    PELLO_ASSERT(!spriteUsesBatchNode_, kCCSpriteSource,
                 "If CCSprite is being rendered by CCSpriteBatchNode, CCSprite#draw SHOULD NOT be called");
    // The blend state is touched only when it differs from the default and is put back after
    // drawing, so the next node can count on the default.
    const bool newBlend = blendFunc_.src != CC_BLEND_SRC || blendFunc_.dst != CC_BLEND_DST;
    if (newBlend) glBlendFunc(blendFunc_.src, blendFunc_.dst);
    // A sprite without a texture binds name 0, so the texture of the node drawn before it is not
    // used by mistake.
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->name() : 0);
    // Position, colour and texture coordinates lie interleaved in quad_, and GL reads them from
    // there when the draw call is made. The stride is one whole corner, and offsetof finds each
    // part inside it.
    const auto* base = reinterpret_cast<const uint8_t*>(&quad_);
    constexpr GLsizei stride = sizeof(ccV3F_C4B_T2F);
    glVertexPointer(3, GL_FLOAT, stride, base + offsetof(ccV3F_C4B_T2F, vertices));
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, base + offsetof(ccV3F_C4B_T2F, colors));
    glTexCoordPointer(2, GL_FLOAT, stride, base + offsetof(ccV3F_C4B_T2F, texCoords));
    ccDrawQuadSkippingEmptyTexels(quad_, texture_.get(), blendFunc_);
    if (newBlend) glBlendFunc(CC_BLEND_SRC, CC_BLEND_DST);
}
