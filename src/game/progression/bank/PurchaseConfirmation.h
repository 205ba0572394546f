#pragma once
// One purchase waiting for the player's answer in its "spendCoinsWarning" box. The box performs
// its operations on this object (it does not hold it; the PurchaseHelper does until the answer),
// so a second purchase started while the box is up cannot take this one's place.
#include "foundation/objects/Object.h"
#include "foundation/objects/WeakRef.h"
#include "game/shell/interfaces/PurchaseDelegate.h"
#include "game/ui/messagebox/MessageBoxTarget.h"

#include <string>

namespace pello {

class PurchaseConfirmation : public Object, public MessageBoxTarget {
  public:
    // The box's operations: accepting and refusing.
    static constexpr const char* kAcceptOperation = "spendCoinsConfirmed";
    static constexpr const char* kRefuseOperation = "spendCoinsCanceled";

    PurchaseConfirmation(std::string productId, int cost, PurchaseDelegate* buyer);

    const std::string& productId() const { return productId_; }
    int cost() const { return cost_; }
    // The buyer while it lives (a buyer that is no Object is trusted to outlive the purchase).
    PurchaseDelegate* buyer() const;
    bool answered() const { return answered_; }

    // The player accepted: pay, then hand the item over (or report the failed payment).
    void spendCoins();
    // The player refused: nothing is paid.
    void failedPurchase();

    bool performMessageBoxOperation(const std::string& name) override;

  private:
    std::string productId_;
    int cost_ = 0;
    WeakRef<Object> buyerObject_;
    PurchaseDelegate* buyer_ = nullptr; // reached only while buyerObject_ lives, when it is an Object
    bool buyerIsObject_ = false;
    bool answered_ = false;
};

} // namespace pello
