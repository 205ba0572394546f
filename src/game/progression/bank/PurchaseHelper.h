#pragma once
// Buys one item for coins on behalf of a buyer: takes the payment through the bank and tells the
// buyer to hand the item out (`getContent`) or that the purchase did not happen
// (`failedPurchase`). The buyer is never held; a buyer that has gone hears nothing.
//
// An unconfirmed purchase that the balance covers pays and delivers inside the call. A confirmed
// one shows the "spendCoinsWarning" box with the price and waits: each box is bound to its own
// purchase, so a purchase started meanwhile neither replaces nor completes it. The item is handed
// out only when the payment has really been taken. A purchase that the balance cannot cover is
// neither paid nor delivered: it is marked pending and waits while the "notEnoughCoins" box
// (ShortBalanceOffer) tells the player the coins missing and offers the free-coins screen; it then
// completes (`purchaseDone`) or is dropped (`purchaseCanceled`, the buyer's `failedPurchase`),
// never inside the call that started it.
#include "foundation/objects/Singleton.h"
#include "foundation/objects/WeakRef.h"
#include "game/progression/bank/PurchaseConfirmation.h"
#include "game/progression/bank/ShortBalanceOffer.h"
#include "game/shell/interfaces/PurchaseDelegate.h"

#include <string>
#include <vector>

namespace pello {

class BankInterface;
class MessageBox;

class PurchaseHelper : public GameSingleton<PurchaseHelper> {
  public:
    static constexpr const char* kConfirmationBox = "spendCoinsWarning";
    // The tag of the box text that shows the price.
    static constexpr int kPriceTag = 2;

    static PurchaseHelper* sharedPurchaseHelper() { return sharedInstance(); }
    static bool isInitialized() { return hasInstance(); }

    void purchaseProduct(const std::string& productId, int cost, PurchaseDelegate* buyer, bool confirm);
    void purchaseProduct(const std::string& productId, int cost, PurchaseDelegate* buyer);
    // Completes without a payment when the buyer answers `canMakePayment`.
    void delayedPurchaseProduct(const std::string& productId, int cost, PurchaseDelegate* buyer);
    void completePurchase() { completePurchaseWithDelay(false); }
    void completePurchaseWithDelay(bool delayed);
    // The latest purchase's two ends.
    void spendCoins() { completePurchase(); }
    void failedPurchase();
    // A waiting purchase completes / is dropped.
    void purchaseDone();
    void purchaseCanceled();

    // A confirmation box answered for its own purchase.
    void confirmationAnswered(PurchaseConfirmation* confirmation, bool accepted);
    // The short-balance offer of the waiting purchase ended: complete it or drop it. An offer
    // whose purchase was replaced or ended otherwise changes nothing.
    void shortBalanceAnswered(ShortBalanceOffer* offer, bool complete);
    // The offer made for the waiting purchase; none when nothing waits.
    ShortBalanceOffer* shortBalanceOffer() const { return shortBalance_.get(); }

    // The latest purchase.
    const std::string& productId() const { return productId_; }
    int costToMakePurchase() const { return costToMakePurchase_; }
    bool pendingPurchase() const { return pendingPurchase_; }
    bool delayed() const { return delayed_; }
    // Purchases whose boxes wait for the player.
    std::size_t awaitingConfirmationCount() const;

    // Tests only: forgets every purchase.
    void resetForTesting();

  private:
    friend class GameSingleton<PurchaseHelper>;
    PurchaseHelper() = default;
    void rememberPurchase(const std::string& productId, int cost, PurchaseDelegate* buyer, bool delayed);
    PurchaseDelegate* buyer() const;
    // The balance cannot pay the latest purchase: it waits for the player's answer.
    void offerShortBalance();
    bool showShortBalanceOffer();
    bool showConfirmation(const std::string& productId, int cost, PurchaseDelegate* buyer);
    void forgetAnsweredConfirmations();
    static BankInterface* bank();

    struct Awaiting {
        Ref<PurchaseConfirmation> purchase;
        WeakRef<MessageBox> box;
    };

    WeakRef<Object> buyerObject_;
    PurchaseDelegate* buyer_ = nullptr; // reached only while buyerObject_ lives, when it is an Object
    bool buyerIsObject_ = false;
    int costToMakePurchase_ = 0;
    bool pendingPurchase_ = false;
    bool delayed_ = false;
    std::string productId_;
    std::vector<Awaiting> awaiting_;
    Ref<ShortBalanceOffer> shortBalance_;
};

} // namespace pello
