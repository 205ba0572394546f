#pragma once
// Coin purchases of the front end. The buyer is not held: a buyer that is gone when the purchase
// completes gets nothing. The name is also the item name reported to the analytics front.
#include "foundation/Object.h"

#include <string>

namespace pello {

class MenuPurchaseBuyer {
  public:
    virtual ~MenuPurchaseBuyer() = default;
    virtual void getContent(const std::string& purchaseName) = 0;
    virtual void failedPurchase() = 0;
};

namespace MenuPurchase {
// Pays the cost from the bank when it can (after the "spendCoinsWarning" confirmation when asked
// for and a coin purchase helper is in the build), then calls the buyer.
void purchase(const std::string& name, int cost, Object* buyer, bool confirmation);
} // namespace MenuPurchase

} // namespace pello
