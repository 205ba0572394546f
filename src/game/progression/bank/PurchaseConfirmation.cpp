/*
 * Turns the box's operations into one answer for the PurchaseHelper: whichever of spendCoins and
 * failedPurchase comes first sets answered_, and later calls do nothing.
 */
#include "game/progression/bank/PurchaseConfirmation.h"

#include "foundation/Log.h"
#include "game/progression/bank/PurchaseHelper.h"

namespace pello {

PurchaseConfirmation::PurchaseConfirmation(std::string productId, int cost, PurchaseDelegate* buyer)
    : productId_(std::move(productId)), cost_(cost), buyer_(buyer) {
    if (auto* object = dynamic_cast<Object*>(buyer)) {
        // Only an Object can be watched through a WeakRef. The flag tells a buyer that has died
        // from one that could never be watched, as both leave the reference empty.
        buyerObject_ = object;
        buyerIsObject_ = true;
    }
}

PurchaseDelegate* PurchaseConfirmation::buyer() const {
    if (buyerIsObject_ && !buyerObject_) return nullptr;
    return buyer_;
}

void PurchaseConfirmation::spendCoins() {
    if (answered_) return;
    answered_ = true;
    // The helper drops its reference to this object while handling the answer, so a local one
    // keeps it alive until the call returns.
    Ref<PurchaseConfirmation> keep(this);
    PurchaseHelper::sharedPurchaseHelper()->confirmationAnswered(this, true);
}

void PurchaseConfirmation::failedPurchase() {
    if (answered_) return;
    answered_ = true;
    Ref<PurchaseConfirmation> keep(this);
    PurchaseHelper::sharedPurchaseHelper()->confirmationAnswered(this, false);
}

bool PurchaseConfirmation::performMessageBoxOperation(const std::string& name) {
    if (name == kAcceptOperation || name == "spendCoins") {
        spendCoins();
        return true;
    }
    if (name == kRefuseOperation || name == "failedPurchase") {
        failedPurchase();
        return true;
    }
    return false;
}

} // namespace pello
