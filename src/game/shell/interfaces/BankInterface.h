#pragma once

namespace pello {
// What the shell and the screens ask of the coin balance. The run progression's Bank implements
// it; the central game object makes it at creation through the service table (GameServices::bank).
class BankInterface {
  public:
    virtual ~BankInterface() = default;
    virtual int currentAmount() const = 0;
    virtual void setCurrentAmount(int amount) = 0;
    // Adds the coins to the balance.
    virtual void addIncome(int coins) = 0;

    // Whether the balance covers the cost; a cost equal to the balance can be paid.
    virtual bool canMakePaymentWithCoinValue(float cost) const {
        return static_cast<float>(currentAmount()) - cost >= 0.0f;
    }
    // Takes the cost when the balance covers it; otherwise changes nothing and answers false.
    virtual bool makePaymentWithCoinValue(int cost) {
        if (!canMakePaymentWithCoinValue(static_cast<float>(cost))) return false;
        setCurrentAmount(currentAmount() - cost);
        return true;
    }
    // The coins of a level-up reward: income like any other.
    virtual void addLevelUpCoins(int coins) { addIncome(coins); }
};

} // namespace pello
