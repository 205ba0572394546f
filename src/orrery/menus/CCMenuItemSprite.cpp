/*
 * Shows a menu item through up to three child nodes, for the normal, pressed and disabled look.
 * They are children from the moment they are set, and a change of state just switches their
 * visibility. Every init path sets the callback first and then passes the images to takeImages(),
 * which stores them through replaceImage() and sizes the item. Any image may be missing: the
 * normal one stands in for an absent pressed or disabled one.
 */
#include "orrery/menus/CCMenuItemSprite.h"

// A null selected image is allowed; the item then looks the same while pressed.
Ref<CCMenuItemSprite> CCMenuItemSprite::itemFromNormalSprite(CCNode* normal, CCNode* selected) {
    return makeAutoreleased<CCMenuItemSprite>(normal, selected, nullptr, nullptr, SEL_MenuHandler());
}

Ref<CCMenuItemSprite> CCMenuItemSprite::itemFromNormalSprite(CCNode* normal, CCNode* selected, Object* target,
                                                             const SEL_MenuHandler& selector) {
    return makeAutoreleased<CCMenuItemSprite>(normal, selected, nullptr, target, selector);
}

Ref<CCMenuItemSprite> CCMenuItemSprite::itemFromNormalSprite(CCNode* normal, CCNode* selected,
                                                             CCNode* disabled, Object* target,
                                                             const SEL_MenuHandler& selector) {
    return makeAutoreleased<CCMenuItemSprite>(normal, selected, disabled, target, selector);
}

Ref<CCMenuItemSprite> CCMenuItemSprite::itemFromNormalSprite(CCNode* normal, CCNode* selected,
                                                             std::function<void(Object*)> block) {
    return makeAutoreleased<CCMenuItemSprite>(normal, selected, nullptr, std::move(block));
}

Ref<CCMenuItemSprite> CCMenuItemSprite::itemFromNormalSprite(CCNode* normal, CCNode* selected,
                                                             CCNode* disabled,
                                                             std::function<void(Object*)> block) {
    return makeAutoreleased<CCMenuItemSprite>(normal, selected, disabled, std::move(block));
}

CCMenuItemSprite::CCMenuItemSprite(CCNode* normal, CCNode* selected, CCNode* disabled, Object* target,
                                   const SEL_MenuHandler& selector) {
    initFromNormalSprite(normal, selected, disabled, target, selector);
}

CCMenuItemSprite::CCMenuItemSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                   std::function<void(Object*)> block) {
    initFromNormalSprite(normal, selected, disabled, std::move(block));
}

void CCMenuItemSprite::initFromNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                            Object* target, const SEL_MenuHandler& selector) {
    initWithTarget(target, selector);
    takeImages(normal, selected, disabled);
}

void CCMenuItemSprite::initFromNormalSprite(CCNode* normal, CCNode* selected, CCNode* disabled,
                                            std::function<void(Object*)> block) {
    initWithBlock(std::move(block));
    takeImages(normal, selected, disabled);
}

void CCMenuItemSprite::takeImages(CCNode* normal, CCNode* selected, CCNode* disabled) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    // The normal image alone decides the hit area, so a larger pressed or disabled image does not
    // widen it. Without a normal image the size stays as it was.
    if (normalImage_) setContentSize(normalImage_->contentSize());
}

// Puts a node into one of the three slots, and null empties the slot. Anchoring at the bottom left
// corner lines the images up at the item's origin, so they do not shift when one takes the place
// of another.
void CCMenuItemSprite::replaceImage(Ref<CCNode>& slot, CCNode* image, bool visible) {
    // Setting the same node again changes nothing, not even its visibility; going on would remove
    // it with clean-up and stop its actions.
    if (image == slot.get()) return;
    if (image) {
        image->setAnchorPoint(CGPointMake(0, 0));
        image->setVisible(visible);
    }
    // The slot still holds the old node here, which keeps it alive while it is being removed; the
    // assignment at the end lets it go.
    if (slot) removeChild(slot, true);
    if (image) addChild(image);
    slot = image;
}

void CCMenuItemSprite::setNormalImage(CCNode* image) {
    replaceImage(normalImage_, image, true);
}
void CCMenuItemSprite::setSelectedImage(CCNode* image) {
    // Added hidden, because selected() is what brings it into view.
    replaceImage(selectedImage_, image, false);
}
void CCMenuItemSprite::setDisabledImage(CCNode* image) {
    replaceImage(disabledImage_, image, false);
}

void CCMenuItemSprite::selected() {
    CCMenuItem::selected();
    // The normal image is hidden just when there is a pressed image to replace it; hiding it
    // regardless would make an item without one vanish under the finger.
    if (normalImage_) normalImage_->setVisible(!selectedImage_);
    if (selectedImage_) selectedImage_->setVisible(true);
    if (disabledImage_) disabledImage_->setVisible(false);
}

void CCMenuItemSprite::unselected() {
    CCMenuItem::unselected();
    if (normalImage_) normalImage_->setVisible(true);
    if (selectedImage_) selectedImage_->setVisible(false);
    // Returns to the normal look from either of the others, so the disabled image is hidden here
    // as well.
    if (disabledImage_) disabledImage_->setVisible(false);
}

// Drops the pressed look whichever way the state goes, then picks one image. Enabled shows the
// normal image. Disabled shows the disabled image and hides the normal one, or keeps the normal
// one when there is no disabled image. The item's selected flag is not touched.
void CCMenuItemSprite::setIsEnabled(bool enabled) {
    CCMenuItem::setIsEnabled(enabled);
    if (selectedImage_) selectedImage_->setVisible(false);
    if (enabled) {
        if (normalImage_) normalImage_->setVisible(true);
        if (disabledImage_) disabledImage_->setVisible(false);
    } else if (disabledImage_) {
        disabledImage_->setVisible(true);
        if (normalImage_) normalImage_->setVisible(false);
    } else if (normalImage_) {
        normalImage_->setVisible(true);
    }
}

// The normal image answers for the whole item. A missing image, or a node without colour support,
// reads as white; opacity() falls back to 255 in the same way.
ccColor3B CCMenuItemSprite::color() const {
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(normalImage_.get());
    return rgba ? rgba->color() : ccWHITE;
}

GLubyte CCMenuItemSprite::opacity() const {
    auto* rgba = dynamic_cast<CCRGBAProtocol*>(normalImage_.get());
    return rgba ? rgba->opacity() : 255;
}

void CCMenuItemSprite::setColor(ccColor3B color) {
    // Tinting the hidden images too keeps the colour the same when the state changes. A
    // dynamic_cast of null gives null, so empty slots are passed over without a test of their own.
    for (CCNode* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()})
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(image)) rgba->setColor(color);
}

void CCMenuItemSprite::setOpacity(GLubyte opacity) {
    for (CCNode* image : {normalImage_.get(), selectedImage_.get(), disabledImage_.get()})
        if (auto* rgba = dynamic_cast<CCRGBAProtocol*>(image)) rgba->setOpacity(opacity);
}
