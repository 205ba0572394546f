/*
 * Drives the visibility of sprites it does not parent from the state of an invisible touch item.
 * The base item calls click and select on this object, which refresh the sprites and then forward
 * to the outside target. After initialisation one sprite stands for the normal, highlighted and
 * disabled states, and separate ones can be set later, so the code that shows or places sprites
 * has to allow for sharing.
 */
#include "game/ui/buttons/ExternalSpriteButtonMenuItem.h"
#include "game/ui/FrameSprites.h"

#include "orrery/support/ccSelector.h"

namespace pello {

Ref<ExternalSpriteButtonMenuItem>
ExternalSpriteButtonMenuItem::externalSpriteButtonMI(CCSprite* sprite, Object* target,
                                                     const ObjectSelector& clickSelector,
                                                     const ObjectSelector& selectSelector) {
    auto item = makeAutoreleased<ExternalSpriteButtonMenuItem>();
    item->initWithSprite(sprite, target, clickSelector, selectSelector);
    return item;
}

// The base's target slot is taken by this item, so the caller's target and operations are stored
// in the ext fields.
void ExternalSpriteButtonMenuItem::initWithSprite(CCSprite* sprite, Object* target,
                                                  const ObjectSelector& clickSelector,
                                                  const ObjectSelector& selectSelector) {
    initWithTarget(this, CC_SELECTOR(this, ExternalSpriteButtonMenuItem::click),
                   CC_SELECTOR(this, ExternalSpriteButtonMenuItem::select));
    extTarget_ = target;
    extClickSelector_ = clickSelector;
    extSelectSelector_ = selectSelector;
    normalSprite_ = sprite;
    hlSprite_ = sprite;
    disabledSprite_ = sprite;
}

// customEnable has already been checked when the call comes through activate(); this tests the
// menu item's own enabled flag. The sprites are updated before the target is called, so the target
// sees them in their new state.
void ExternalSpriteButtonMenuItem::click(Object*) {
    if (!isEnabled()) return;
    updateSpriteVisibility();
    if (extTarget_ && extClickSelector_) extClickSelector_(this);
}

void ExternalSpriteButtonMenuItem::select(Object*) {
    if (!isEnabled()) return;
    updateSpriteVisibility();
    if (extTarget_ && extSelectSelector_) extSelectSelector_(this);
}

// The disabled look follows customEnable, not isEnabled(). setCustomEnable() only stores the flag,
// so this has to run afterwards for the change to show.
void ExternalSpriteButtonMenuItem::updateSpriteVisibility() {
    // Hiding comes first, so a sprite shared by several states ends visible.
    if (!customEnable()) {
        if (normalSprite_) normalSprite_->setVisible(false);
        if (hlSprite_) hlSprite_->setVisible(false);
        if (disabledSprite_) disabledSprite_->setVisible(true);
        return;
    }
    if (disabledSprite_) disabledSprite_->setVisible(false);
    if (isSelected()) {
        if (normalSprite_) normalSprite_->setVisible(false);
        if (hlSprite_) hlSprite_->setVisible(true);
    } else {
        if (hlSprite_) hlSprite_->setVisible(false);
        if (normalSprite_) normalSprite_->setVisible(true);
    }
}

// The refresh hides the new sprite at once while the item is unselected; otherwise it could show
// together with the normal one.
void ExternalSpriteButtonMenuItem::setHlSprite(CCSprite* sprite) {
    hlSprite_ = sprite;
    updateSpriteVisibility();
}

void ExternalSpriteButtonMenuItem::setDisabledSprite(CCSprite* sprite) {
    disabledSprite_ = sprite;
    updateSpriteVisibility();
}

// Centres a sprite on a point whatever its anchor: with anchor (0, 0), size 40x20 and point (100,
// 50) its position becomes (80, 40). The size is taken unscaled.
void ExternalSpriteButtonMenuItem::positionMiddleOfSprite(CCNode* sprite, CGPoint point) {
    if (!sprite) return;
    CGPoint anchor = sprite->anchorPoint();
    CGSize size = sprite->contentSize();
    sprite->setPosition(
        CGPointMake(point.x + (anchor.x - 0.5f) * size.width, point.y + (anchor.y - 0.5f) * size.height));
}

// The item's middle follows from its anchor: at x 200 and width 100 it is 250 for anchor 0 and 200
// for anchor 0.5. The always visible sprite is not moved.
void ExternalSpriteButtonMenuItem::positionSpritesAtMiddle() {
    CGSize size = contentSize();
    CGPoint middle = CGPointMake(position().x + size.width * (0.5f - anchorPoint().x),
                                 position().y + size.height * (0.5f - anchorPoint().y));
    positionMiddleOfSprite(normalSprite_.get(), middle);
    // A sprite shared between states needs placing only once.
    if (hlSprite_ != normalSprite_) positionMiddleOfSprite(hlSprite_.get(), middle);
    if (disabledSprite_ != normalSprite_ && disabledSprite_ != hlSprite_)
        positionMiddleOfSprite(disabledSprite_.get(), middle);
}

// An unknown frame name returns null and keeps the present highlight sprite. Otherwise the new
// sprite copies the normal one's placement and joins the same parent one level above it. The
// returned pointer is kept alive by hlSprite_.
CCSprite* ExternalSpriteButtonMenuItem::createHLSpriteWithSpriteFrameName(const std::string& frameName) {
    Ref<CCSprite> sprite = spriteWithFrameNameIfAny(frameName);
    if (!sprite) return nullptr;
    if (normalSprite_) {
        sprite->setAnchorPoint(normalSprite_->anchorPoint());
        sprite->setPosition(normalSprite_->position());
        if (CCNode* parent = normalSprite_->parent()) parent->addChild(sprite, normalSprite_->zOrder() + 1);
    }
    setHlSprite(sprite);
    return sprite.get();
}

ccColor3B ExternalSpriteButtonMenuItem::color() const {
    return normalSprite_ ? normalSprite_->color() : ccc3(0, 0, 0);
}

// Unlike setOpacity(), this leaves the always visible sprite alone.
void ExternalSpriteButtonMenuItem::setColor(ccColor3B color) {
    for (CCSprite* sprite : {normalSprite_.get(), hlSprite_.get(), disabledSprite_.get()})
        if (sprite) sprite->setColor(color);
}

GLubyte ExternalSpriteButtonMenuItem::opacity() const {
    return normalSprite_ ? normalSprite_->opacity() : 0;
}

void ExternalSpriteButtonMenuItem::setOpacity(GLubyte opacity) {
    for (CCSprite* sprite :
         {normalSprite_.get(), hlSprite_.get(), disabledSprite_.get(), alwaysVisibleSprite_.get()})
        if (sprite) sprite->setOpacity(opacity);
}

} // namespace pello
