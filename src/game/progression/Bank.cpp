/*
 * Keeps no balance of its own: adding income reads the savegame's coin count and writes back the
 * sum.
 */
#include "game/progression/Bank.h"

#include "game/shell/data/Savegame.h"

namespace pello {

int Bank::currentAmount() const {
    return Savegame::sharedSavegame()->coinCount();
}

void Bank::setCurrentAmount(int amount) {
    Savegame::sharedSavegame()->setCoinCount(amount);
}

void Bank::addIncome(int coins) {
    setCurrentAmount(currentAmount() + coins);
}

} // namespace pello
