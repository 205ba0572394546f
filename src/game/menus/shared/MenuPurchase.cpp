/*
 * Passes a coin purchase on to the shared purchase helper, and drops the request silently when no
 * buyer is given.
 */
#include "game/menus/shared/MenuPurchase.h"

#include "game/progression/bank/PurchaseHelper.h"

namespace pello {

namespace MenuPurchase {

void purchase(const std::string& name, int cost, PurchaseDelegate* buyer, bool confirmation) {
    if (!buyer) return;
    PurchaseHelper::sharedPurchaseHelper()->purchaseProduct(name, cost, buyer, confirmation);
}

} // namespace MenuPurchase

} // namespace pello
