#pragma once
// Coin purchases of the front end, through the run progression's purchase helper. The buyer is
// not held. The name is also the item name reported to the analytics front.
#include "game/shell/interfaces/PurchaseDelegate.h"

#include <string>

namespace pello {

using MenuPurchaseBuyer = PurchaseDelegate;

namespace MenuPurchase {
// Pays the cost from the bank (after the "spendCoinsWarning" confirmation when asked for), then
// tells the buyer.
void purchase(const std::string& name, int cost, PurchaseDelegate* buyer, bool confirmation);
} // namespace MenuPurchase

} // namespace pello
