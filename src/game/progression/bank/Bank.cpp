/*
 * Holds no balance of its own: reads ask the savegame, and both payments and income finish in
 * setCurrentAmount, so the savegame and the analytics are told of the same number.
 */
#include "game/progression/bank/Bank.h"

#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "game/shell/data/Savegame.h"

#include <cstdint>
#include <limits>

namespace pello {

int Bank::currentAmount() const {
    return Savegame::sharedSavegame()->coinCount();
}

void Bank::setCurrentAmount(int amount) {
    Savegame::sharedSavegame()->setCoinCount(amount);
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->coinAmountChanged(amount);
}

bool Bank::canMakePaymentWithCoinValue(float cost) const {
    // A price equal to the balance can be paid: 50 coins cover a cost of 50 and leave 0.
    return static_cast<float>(currentAmount()) - cost >= 0.0f;
}

bool Bank::makePaymentWithCoinValue(int cost) {
    // A price below zero comes from damaged data: paying it would pay the player.
    if (cost < 0) {
        logLine(LogLevel::Warning, "Bank: refused a payment of %d coins; a price cannot be negative", cost);
        return false;
    }
    // Refusals return before anything is written, so false means an unchanged balance.
    if (!canMakePaymentWithCoinValue(static_cast<float>(cost))) return false;
    // Computed wide: a negative cost on a full balance must not wrap.
    int64_t balance = static_cast<int64_t>(currentAmount()) - cost;
    if (balance > std::numeric_limits<int32_t>::max()) balance = std::numeric_limits<int32_t>::max();
    setCurrentAmount(static_cast<int>(balance));
    return true;
}

void Bank::addIncome(int coins) {
    if (coins < 0) {
        logLine(LogLevel::Warning, "Bank: refused an income of %d coins; income cannot lower the balance",
                coins);
        return;
    }
    // The sum is made in 64 bits: 2147483600 + 100 gives 2147483700, which is above the 32-bit
    // maximum, so 2147483647 is stored.
    int64_t balance = static_cast<int64_t>(currentAmount()) + coins;
    if (balance > std::numeric_limits<int32_t>::max()) balance = std::numeric_limits<int32_t>::max();
    setCurrentAmount(static_cast<int>(balance));
}

} // namespace pello
