#pragma once
// The buyer of a purchase made with coins through the run progression's PurchaseHelper.
#include <string>

namespace pello {

class PurchaseDelegate {
  public:
    virtual ~PurchaseDelegate() = default;
    // The coins have been taken: hand the item named by the purchase name out.
    virtual void getContent(const std::string& purchaseName) = 0;
    // The purchase did not happen; nothing was paid.
    virtual void failedPurchase() = 0;
    // Asked only by a delayed purchase: whether it may complete without a payment.
    virtual bool canMakePayment() { return false; }
};

} // namespace pello
