/*
 * Builds a list row from stretched sheet sprites: two backgrounds for the normal and highlighted
 * states, then side bars and dividers added as children around the subclass's content. A press
 * travels from the menu item's callback to the virtual buttonPressed. The sprites in bars_ are
 * held by reference, which keeps the plain side bar pointers valid.
 */
#include "game/menus/ListButton.h"

#include "foundation/WeakRef.h"
#include "game/menus/MenuScene.h"
#include "game/shell/Manager.h"

namespace pello {

bool ListButton::initWithSize(CGSize size) {
    const float ds = deviceScale;
    const float w = size.width, h = size.height;
    Ref<CCSprite> bottom = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider_Bottom.png");
    Ref<CCSprite> top = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider_Top.png");
    Ref<CCSprite> right = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider.png");
    Ref<CCSprite> left = MenuScene::frameSprite("ConsumablesMenuFrameRowDivider.png");
    bars_ = {bottom, top, left, right};
    sideBarR_ = right.get();
    sideBarL_ = left.get();
    const float d = bottom->contentSize().height;

    Ref<CCSprite> background = MenuScene::frameSprite("ConsumablesMenuFrameRow.png");
    Ref<CCSprite> highlighted = MenuScene::frameSprite("ConsumablesMenuFrameRowHL.png");
    for (CCSprite* sprite : {background.get(), highlighted.get()}) {
        CGSize own = sprite->contentSize();
        if (own.width > 0) sprite->setScaleX(w / own.width);
        // The height leaves out 0.8 of the divider's thickness, and the later shift by 0.4 splits
        // that gap evenly: a row of 100 with dividers of 10 gets a background of 92, raised by 4.
        if (own.height > 0) sprite->setScaleY((h - 0.8f * d) / own.height);
    }
    // The callback belongs to this item, so a strong reference in it would keep the row alive
    // forever.
    WeakRef<Object> weak(this);
    initFromNormalSprite(background.get(), highlighted.get(), nullptr, [weak](Object* sender) {
        if (auto* self = dynamic_cast<ListButton*>(weak.get())) self->buttonPressed(sender);
    });
    setContentSize(size);
    // Runs before the bars are placed: a side bar position set in setupButton is overwritten
    // below, and a content size changed there moves the bars.
    setupButton();
    background->setOpacity(200);
    background->setPosition(CGPointMake(0, 0.4f * d));
    highlighted->setPosition(CGPointMake(0, 0.4f * d));

    for (CCSprite* side : {right.get(), left.get()}) {
        // The bar is turned by 90 degrees, so its x scale sets its length along the row's height.
        if (side->contentSize().width > 0) side->setScaleX(h / side->contentSize().width);
        side->setRotation(90);
    }
    right->setAnchorPoint(CGPointMake(1, 0.5f));
    right->setPosition(CGPointMake(contentSize().width - 24 * ds, 0));
    addChild(right.get());
    left->setAnchorPoint(CGPointMake(0, 0.5f));
    left->setPosition(CGPointMake(13 * ds, contentSize().height));
    addChild(left.get());
    for (CCSprite* divider : {bottom.get(), top.get()})
        if (divider->contentSize().width > 0) divider->setScaleX(w / divider->contentSize().width);
    bottom->setAnchorPoint(CGPointMake(0.5f, 1));
    bottom->setPosition(CGPointMake(w / 2, contentSize().height + 1 * ds));
    addChild(bottom.get());
    top->setAnchorPoint(CGPointMake(0.5f, 0));
    top->setPosition(CGPointMake(w / 2, 0));
    addChild(top.get());
    return true;
}

void ListButton::updateSideBarR(CGPoint position) {
    if (sideBarR_) sideBarR_->setPosition(position);
}

// Half the size is subtracted because the position is taken as the row's centre. At scale 1, a 400
// x 100 row centred on (500, 300) gives (320, 362).
CGPoint ListButton::iconWorldPosition() {
    const float ds = deviceScale;
    CCNode* holder = parent();
    CGPoint at = holder ? holder->convertToWorldSpace(position()) : position();
    CGSize size = contentSize();
    return CGPointMake(at.x - size.width / 2 + 20 * ds, at.y - size.height / 2 + 112 * ds);
}

} // namespace pello
