/*
 * Cuts a sprite frame into three registered pieces, builds child sprites from such pieces and lays
 * them out side by side. splitFrame puts the pieces into the shared frame cache, initWithPrefix
 * takes the batch's texture from the left piece, and createSprites looks the pieces up again under
 * the same prefix, so the frames must be in the cache before those two run. The children are found
 * by tag rather than through stored pointers. Layout reads the content size at the moment
 * positionSprites runs, so the size has to be set first.
 */
#include "game/ui/frames/HorizontalStrechFrame.h"

#include "foundation/Log.h"
#include "orrery/sprites/CCSpriteFrame.h"
#include "orrery/sprites/CCSpriteFrameCache.h"
#include "orrery/support/CCArray.h"

#include <algorithm>

namespace pello {

namespace {
// A dot that comes before the last slash belongs to a folder name and is kept: "ui.big/bar" stays
// whole, while "ui/bar.png" becomes "ui/bar".
std::string withoutExtension(const std::string& name) {
    std::size_t dot = name.rfind('.');
    std::size_t slash = name.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name;
    return name.substr(0, dot);
}

// The order is shared: splitFrame pairs it with the cuts from left to right, and createSprites
// pairs it with its tag array.
const char* const kPieceNames[3] = {"Left.png", "Center.png", "Right.png"};
} // namespace

std::string HorizontalStrechFrame::splitFrame(const std::string& frameName, float leftX, float rightX) {
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* source = cache->spriteFrameByName(frameName);
    if (!source) {
        logLine("HorizontalStrechFrame: no frame '%s' to split", frameName.c_str());
        return "";
    }
    // The cuts run along the texture's x axis, which is the picture's own x axis only while the
    // frame lies upright in its sheet.
    if (source->rotated()) {
        logLine("HorizontalStrechFrame: frame '%s' is rotated in its sheet and cannot be split",
                frameName.c_str());
        return "";
    }
    CGRect rect = source->rectInPixels();
    float x0 = rect.origin.x;
    // Four edges in texture pixels bound the three pieces. With an origin of 100, a width of 60
    // and cuts at 20 and 40, they are 100, 120, 140 and 160, so each piece is 20 wide.
    float cuts[4] = {x0, x0 + std::clamp(leftX, 0.0f, rect.size.width),
                     x0 + std::clamp(rightX, leftX, rect.size.width), x0 + rect.size.width};
    std::string base = withoutExtension(frameName);
    // Keep the source alive while the cache may replace frames of the same texture.
    Ref<CCSpriteFrame> keep(source);
    for (int piece = 0; piece < 3; ++piece) {
        float width = cuts[piece + 1] - cuts[piece];
        // Horizontally each piece counts as untrimmed: its offset is 0 and its original width is
        // the cut width, so the pieces meet without gaps. Vertically the source's offset and
        // original height are kept, so all three stay aligned with each other.
        Ref<CCSpriteFrame> frame = CCSpriteFrame::create(
            keep->texture(), CGRectMake(cuts[piece], rect.origin.y, width, rect.size.height), false,
            CGPointMake(0, keep->offsetInPixels().y), CGSizeMake(width, keep->originalSizeInPixels().height));
        cache->addSpriteFrame(frame, base + kPieceNames[piece]);
    }
    return base;
}

Ref<HorizontalStrechFrame> HorizontalStrechFrame::horizontalStrechFrameWithPrefix(const std::string& prefix) {
    auto frame = makeAutoreleased<HorizontalStrechFrame>();
    frame->initWithPrefix(prefix);
    return frame;
}

// The left piece alone decides the batch's texture. When it is missing the batch gets no texture,
// and createSprites then turns away the pieces that have one. The prefix is stored either way.
void HorizontalStrechFrame::initWithPrefix(const std::string& prefix) {
    CCSpriteFrame* left =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(prefix + "Left.png");
    if (!left) logLine("HorizontalStrechFrame: no frame '%sLeft.png'", prefix.c_str());
    initWithTexture(left ? left->texture() : nullptr, 3);
    imgPrefix_ = prefix;
}

// The size must be set before createSprites, because the layout at its end reads the content size.
// Without a parent the node is set up all the same and can be added later.
void HorizontalStrechFrame::setupPosition(CGPoint position, CGPoint anchorPoint, CCNode* parent, CGSize size,
                                          int z) {
    setPosition(position);
    setAnchorPoint(anchorPoint);
    if (parent) parent->addChild(this, z);
    setContentSize(size);
    createSprites();
}

// Takes over placement only, joining the other's parent at the same z order. The pieces still come
// from this object's own prefix.
void HorizontalStrechFrame::setupFromHorizontalStrechFrame(HorizontalStrechFrame* other) {
    setupPosition(other->position(), other->anchorPoint(), other->parent(), other->contentSize(),
                  other->zOrder());
}

void HorizontalStrechFrame::createSprites() {
    CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
    const int tags[3] = {kLeft, kCenter, kRight};
    for (int piece = 0; piece < 3; ++piece) {
        CCSpriteFrame* frame = cache->spriteFrameByName(imgPrefix_ + kPieceNames[piece]);
        // A piece from another texture cannot join the batch: it is left out (logged).
        if (!frame || frame->texture() != texture()) {
            logLine("HorizontalStrechFrame: no usable frame '%s%s'", imgPrefix_.c_str(), kPieceNames[piece]);
            continue;
        }
        // Clearing the tag first lets a second call replace the pieces instead of doubling them. A
        // piece skipped above never gets here, so a sprite already under its tag stays.
        removeChildByTag(tags[piece], true);
        Ref<CCSprite> sprite = CCSprite::spriteWithSpriteFrame(frame);
        addChild(sprite, 0, tags[piece]);
    }
    positionSprites();
}

CCSprite* HorizontalStrechFrame::leftSprite() const {
    return static_cast<CCSprite*>(getChildByTag(kLeft));
}

CCSprite* HorizontalStrechFrame::centerSprite() const {
    return static_cast<CCSprite*>(getChildByTag(kCenter));
}

CCSprite* HorizontalStrechFrame::rightSprite() const {
    return static_cast<CCSprite*>(getChildByTag(kRight));
}

// A null sprite just removes the piece. The new one is not laid out until positionSprites runs.
void HorizontalStrechFrame::replaceSprite(int tag, CCSprite* sprite) {
    removeChildByTag(tag, true);
    if (sprite) addChild(sprite, 0, tag);
}

void HorizontalStrechFrame::positionSprites() {
    layoutPieces(leftSprite(), centerSprite(), rightSprite(), contentSize());
}

// For a size of 200 by 40 and three pieces of 10 by 20, the vertical scale is 2, each end becomes
// 20 wide, and the centre fills the remaining 160 with a horizontal scale of 16.
void HorizontalStrechFrame::layoutPieces(CCSprite* left, CCSprite* center, CCSprite* right, CGSize size) {
    float w = size.width, h = size.height;
    // A piece without height gets scale 0 rather than a division by zero.
    auto verticalScale = [h](CCSprite* s) {
        return s->contentSize().height > 0 ? h / s->contentSize().height : 0;
    };
    auto scaledWidth = [](CCSprite* s) { return s ? s->contentSize().width * s->scaleX() : 0.0f; };
    if (left) {
        left->setAnchorPoint(CGPointMake(0, 0.5f));
        left->setPosition(CGPointMake(0, h / 2));
        left->setScaleY(verticalScale(left));
        // The same scale on both axes keeps the end's proportions.
        left->setScaleX(left->scaleY());
    }
    if (right) {
        right->setAnchorPoint(CGPointMake(1, 0.5f));
        right->setPosition(CGPointMake(w, h / 2));
        right->setScaleY(verticalScale(right));
        right->setScaleX(right->scaleY());
    }
    if (center) {
        // Anchored at its left edge, the centre can start exactly where the left end stops and
        // grow to the right.
        center->setAnchorPoint(CGPointMake(0, 0.5f));
        center->setScaleY(verticalScale(center));
    }
    // With a width of 30 and ends scaled to 20 each, both ends are squeezed to 15. A lone end that
    // is too wide also takes half. When the ends fit exactly, the code goes on and the centre is
    // hidden through its scale of 0.
    if (scaledWidth(left) + scaledWidth(right) > w) {
        if (center) center->setVisible(false);
        for (CCSprite* end : {left, right})
            if (end && end->contentSize().width > 0) end->setScaleX((w / 2) / end->contentSize().width);
        return;
    }
    if (!center) return;
    center->setPosition(CGPointMake(scaledWidth(left), h / 2));
    float scale = center->contentSize().width > 0
                      ? (w - scaledWidth(left) - scaledWidth(right)) / center->contentSize().width
                      : 0;
    center->setScaleX(scale);
    // Set in both directions, so a centre hidden by an earlier, narrower layout shows again.
    center->setVisible(scale > 0);
}

// The first child speaks for all of them, as setColor gives them one colour. Without children the
// answer is black.
ccColor3B HorizontalStrechFrame::color() const {
    CCArray* all = children();
    if (!all || all->count() == 0) return ccc3(0, 0, 0);
    return static_cast<CCSprite*>(all->objectAtIndex(0))->color();
}

void HorizontalStrechFrame::setColor(ccColor3B color) {
    if (CCArray* all = children())
        for (Object* child : *all)
            static_cast<CCSprite*>(child)->setColor(color);
}

// Read from the first child, like the colour; an empty frame answers 0.
GLubyte HorizontalStrechFrame::opacity() const {
    CCArray* all = children();
    if (!all || all->count() == 0) return 0;
    return static_cast<CCSprite*>(all->objectAtIndex(0))->opacity();
}

void HorizontalStrechFrame::setOpacity(GLubyte opacity) {
    if (CCArray* all = children())
        for (Object* child : *all)
            static_cast<CCSprite*>(child)->setOpacity(opacity);
}

void HorizontalStrechFrame::setFlipX(bool flip) {
    // These references keep both ends alive between their removal from the batch and their return
    // to it.
    Ref<CCSprite> left(leftSprite());
    Ref<CCSprite> right(rightSprite());
    CCSprite* center = centerSprite();
    // The ends trade position, anchor, scales and visibility, so each one fits the place it moves
    // to. With an end missing, nothing is exchanged.
    if (left && right) {
        CGPoint position = left->position(), anchor = left->anchorPoint();
        float sx = left->scaleX(), sy = left->scaleY();
        bool visible = left->visible();
        left->setPosition(right->position());
        left->setAnchorPoint(right->anchorPoint());
        left->setScaleX(right->scaleX());
        left->setScaleY(right->scaleY());
        left->setVisible(right->visible());
        right->setPosition(position);
        right->setAnchorPoint(anchor);
        right->setScaleX(sx);
        right->setScaleY(sy);
        right->setVisible(visible);
        // Adding the ends again under exchanged tags keeps leftSprite answering the piece that now
        // stands on the left.
        removeChild(left, true);
        removeChild(right, true);
        addChild(right, 0, kLeft);
        addChild(left, 0, kRight);
    }
    for (CCSprite* sprite : {leftSprite(), center, rightSprite()})
        if (sprite) sprite->setFlipX(flip);
    CCSprite* newLeft = leftSprite();
    CCSprite* newRight = rightSprite();
    if (center && newLeft && newRight) {
        // The centre starts where the left end stops, so it moves by the difference in the ends'
        // widths. If the old left end was 20 wide and the new one is 30, the centre moves from x =
        // 20 to x = 30.
        float shift = newLeft->contentSize().width * newLeft->scaleX() -
                      newRight->contentSize().width * newRight->scaleX();
        center->setPosition(CGPointMake(center->position().x + shift, center->position().y));
    }
}

// The pieces stand side by side, so each is flipped in place and none has to move.
void HorizontalStrechFrame::setFlipY(bool flip) {
    for (CCSprite* sprite : {leftSprite(), centerSprite(), rightSprite()})
        if (sprite) sprite->setFlipY(flip);
}

} // namespace pello
