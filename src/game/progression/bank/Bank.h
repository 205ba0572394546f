#pragma once
// The coin balance. The balance is the savegame's coin count: reading and changing it goes
// through the savegame, which is written with the rest of the player's state. Every change is
// reported to the analytics front ("Coin Count").
//
// The balance never goes below zero through income, and never wraps: negative income is refused
// (logged) and income beyond the largest balance stops at the largest balance.
#include "foundation/objects/Object.h"
#include "game/shell/interfaces/BankInterface.h"

namespace pello {

class Bank : public Object, public BankInterface {
  public:
    int currentAmount() const override;
    void setCurrentAmount(int amount) override;
    bool canMakePaymentWithCoinValue(float cost) const override;
    bool makePaymentWithCoinValue(int cost) override;
    void addIncome(int coins) override;
    void addLevelUpCoins(int coins) override { addIncome(coins); }
};

} // namespace pello
