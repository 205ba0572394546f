#include "game/menus/consumables/PriceInfo.h"

#include "game/menus/host/MenuScene.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "orrery/actions/CCActionMotion.h"

namespace pello {

Ref<PriceInfo> PriceInfo::infoWithPos(CGPoint position, CGPoint anchor, CGSize size) {
    Ref<PriceInfo> info = makeAutoreleased<PriceInfo>();
    info->initWithPos(position, anchor, size);
    return info;
}

void PriceInfo::initWithPos(CGPoint position, CGPoint anchor, CGSize size) {
    const float ds = deviceScale;
    setPosition(position);
    setAnchorPoint(anchor);
    setContentSize(size);
    lockedPos_ = position;

    Ref<CCSprite> cover = MenuScene::frameSprite("ConsumablesMenu_SlotCover.png");
    cover->setAnchorPoint(CGPointMake(0.5f, 0.5f));
    cover->setPosition(CGPointMake(0.5f * size.width, 0.4f * size.height));
    addChild(cover.get(), 0);
    priceImage_ = cover.get();

    priceLabel_ = CCLabelTTF::labelWithString(
        "", Manager::sharedManager()->getRealFontName("BlairITC-Bold.otf"), 16 * ds);
    if (!priceLabel_) priceLabel_ = CCLabelTTF::node();
    priceLabel_->setColor(ccc3(0x2B, 0x1D, 0x3A));
    priceLabel_->setAnchorPoint(CGPointMake(0.55f, 0.5f));
    priceLabel_->setPosition(CGPointMake(0.5f * size.width, 0));
    addChild(priceLabel_.get(), 1);

    Ref<CCSprite> coin = MenuScene::frameSprite("ConsumablesMenuCoin.png");
    coin->setAnchorPoint(CGPointMake(0, 0.5f));
    coin->setScale(0.7f);
    addChild(coin.get(), 1);
    coin_ = coin.get();
    placeCoin();

    currState_ = kNone;
    // Out of sight until a state is chosen.
    setPosition(CGPointMake(position.x, position.y + size.height));
}

void PriceInfo::placeCoin() {
    if (!coin_ || !priceLabel_) return;
    // Past the label's right edge (its anchor is off centre), so the coin never covers a digit.
    CGPoint at = priceLabel_->position();
    float rightEdge = at.x + (1 - priceLabel_->anchorPoint().x) * priceLabel_->contentSize().width;
    coin_->setPosition(CGPointMake(rightEdge + 1 * deviceScale, at.y + 4 * deviceScale));
}

void PriceInfo::setPriceValue(int value) {
    priceValue_ = value;
    if (!priceLabel_) return;
    priceLabel_->setString(Utils::sharedUtils()->formattedNumberStringFromInt(value));
    placeCoin();
}

void PriceInfo::showLabel(bool shown) {
    if (priceLabel_) priceLabel_->setVisible(shown);
    if (coin_) coin_->setVisible(shown);
}

void PriceInfo::showLockedLabel() {
    showLabel(true);
    if (coin_) coin_->setOpacity(0);
    if (!priceLabel_) return;
    priceLabel_->setColor(ccc3(0x2B, 0x1D, 0x3A));
    priceLabel_->setString(MenuScene::text("activeConsumable_Locked"));
    // High enough that the word's foot stays on the cover's plate rather than below its edge.
    CGPoint at = priceLabel_->position();
    priceLabel_->setPosition(CGPointMake(at.x + 5 * deviceScale, at.y + 8 * deviceScale));
}

void PriceInfo::showPriceLabel() {
    showLabel(true);
    if (coin_) coin_->setOpacity(255);
    if (priceLabel_) {
        // The cover slides up out of the slot; the price stays at the slot's foot, where the
        // locked slots say so, and leaves the slot's "+" free.
        // Without the cover's plate behind it the price lies on the dark panel: cream.
        priceLabel_->setColor(ccc3(0xFF, 0xF8, 0xE7));
        priceLabel_->setPosition(
            CGPointMake(0.5f * contentSize().width, -kPriceRise * contentSize().height + 8 * deviceScale));
        priceLabel_->setString(Utils::sharedUtils()->formattedNumberStringFromInt(priceValue_));
    }
    placeCoin();
    if (!light_) {
        Ref<CCSprite> light = MenuScene::frameSprite("ConsumablesMenu_SlotLight.png");
        light->setAnchorPoint(CGPointMake(0.5f, 0.5f));
        light->setPosition(priceImage_ ? priceImage_->position() : CGPointZero);
        addChild(light.get(), 10);
        light_ = light.get();
    }
}

void PriceInfo::setState(int state) {
    const CGSize size = contentSize();
    switch (state) {
    case kLocked:
        if (currState_ != kNone) return;
        setPosition(lockedPos_);
        showLockedLabel();
        currState_ = kLocked;
        break;
    case kPriceShown:
        stopAllActions();
        showPriceLabel();
        runAction(CCMoveTo::actionWithDuration(
                      0.4f, CGPointMake(lockedPos_.x, lockedPos_.y + kPriceRise * size.height))
                      .get());
        currState_ = kPriceShown;
        break;
    case kHidden:
        stopAllActions();
        // The price sits at the slot's foot, below the cover: rising with the cover it would
        // cross the slot's icon, which stays inside the clipping.
        showLabel(false);
        runAction(
            CCMoveTo::actionWithDuration(0.3f, CGPointMake(lockedPos_.x, lockedPos_.y + 1.2f * size.height))
                .get());
        currState_ = kHidden;
        break;
    default:
        break;
    }
}

} // namespace pello
