#pragma once
// The coin total of the consumables screen: the bank's balance, counted over to the new balance
// whenever coins are spent or gained on the screen, with the signed amount floating away.
// Coins paid in from outside the screen arrive as "coinsRefunded" {"coins": amount}.
#include "orrery/nodes/CCNode.h"
#include "orrery/sprites/CCSprite.h"
#include "orrery/text/CCLabelTTF.h"

namespace pello {

class CoinCounter : public CCNode {
  public:
    static Ref<CoinCounter> counterWithPosition(CGPoint position, CGPoint anchor);
    ~CoinCounter() override;
    void initWithPosition(CGPoint position, CGPoint anchor);

    void updateValues();
    void updateCurrentMoneyWithSound(bool sound, bool add, int amount);
    void updateCurrentMoneyWithSound(bool sound);
    void popupMoneyWithValue(int amount, bool add);
    // The "+N" / "-N" that rises (or sinks) from a balance label and fades; shared by every screen
    // that shows a balance.
    static void popupMoneyBeside(CCNode* parent, CCLabelTTF* moneyLabel, int amount, bool add, int z);
    int getCurrentMoney() const;

    CCLabelTTF* moneyLabel() const { return moneyLabel_; }

  private:
    void createCoinCounter();

    CCLabelTTF* moneyLabel_ = nullptr; // a child, replaced at every update
    CCSprite* coin_ = nullptr;         // a child
    int currentMoney_ = 0;
};

} // namespace pello
