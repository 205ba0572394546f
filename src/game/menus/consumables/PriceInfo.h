#pragma once
// The price label of a consumable slot: a cover that slides up and down inside the slot (which
// clips it) and shows either the word for a locked slot or the equip price with a coin.
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class PriceInfo : public CCNode {
  public:
    enum State { kNone = 0, kLocked = 1, kPriceShown = 2, kHidden = 3 };
    // How far the info rises, in its heights, when it shows a price.
    static constexpr float kPriceRise = 0.67f;

    static Ref<PriceInfo> infoWithPos(CGPoint position, CGPoint anchor, CGSize size);
    void initWithPos(CGPoint position, CGPoint anchor, CGSize size);

    // 1 only from the first state; 2 and 3 from any; other values do nothing.
    void setState(int state);
    void setPriceValue(int value);
    int priceValue() const { return priceValue_; }
    int currState() const { return currState_; }

    CCLabelTTF* priceLabel() const { return priceLabel_.get(); }
    CCSprite* coin() const { return coin_; }
    CCSprite* light() const { return light_; }
    CGPoint lockedPos() const { return lockedPos_; }

  private:
    void showLabel(bool shown);
    void showLockedLabel();
    void showPriceLabel();
    void placeCoin();

    int currState_ = kNone;
    CCSprite* priceImage_ = nullptr; // a child
    int priceValue_ = 0;
    Ref<CCLabelTTF> priceLabel_;
    CCSprite* coin_ = nullptr;  // a child
    CCSprite* light_ = nullptr; // a child once the price was first shown
    CGPoint lockedPos_ = CGPointZero;
};

} // namespace pello
