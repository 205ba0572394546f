#pragma once

namespace pello {
// What the shell asks of the coin balance. The run progression's Bank implements it; the central
// game object makes it at creation through the service table (GameServices::bank).
class BankInterface {
  public:
    virtual ~BankInterface() = default;
    virtual int currentAmount() const = 0;
    virtual void setCurrentAmount(int amount) = 0;
    // Adds the coins to the balance.
    virtual void addIncome(int coins) = 0;
};

} // namespace pello
