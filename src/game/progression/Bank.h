#pragma once
// The coin balance. The balance is the savegame's coin count: reading and changing it goes
// through the savegame, which is written with the rest of the player's state.
#include "foundation/Object.h"
#include "game/shell/interfaces/BankInterface.h"

namespace pello {

class Bank : public Object, public BankInterface {
  public:
    int currentAmount() const override;
    void setCurrentAmount(int amount) override;
    void addIncome(int coins) override;
};

} // namespace pello
