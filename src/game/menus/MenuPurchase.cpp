/*
 * Takes an item's cost from the bank and reports the outcome to the buyer within the same call.
 */
#include "game/menus/MenuPurchase.h"

#include "foundation/Log.h"
#include "foundation/WeakRef.h"
#include "game/shell/Manager.h"

namespace pello {

namespace MenuPurchase {

void purchase(const std::string& name, int cost, Object* buyerObject, bool /*confirmation*/) {
    auto* buyer = dynamic_cast<MenuPurchaseBuyer*>(buyerObject);
    if (!buyer) return;
    BankInterface* bank = Manager::sharedManager()->bank();
    // A negative cost is refused because subtracting it would add coins; a cost equal to the
    // balance passes, since 50 - 50 is not below 0.
    if (!bank || cost < 0 || bank->currentAmount() - cost < 0) {
        logLine(LogLevel::Info, "%s",
                std::string("MenuPurchase: not enough coins for \"" + name + "\"").c_str());
        buyer->failedPurchase();
        return;
    }
    bank->setCurrentAmount(bank->currentAmount() - cost);
    buyer->getContent(name);
}

} // namespace MenuPurchase

} // namespace pello
