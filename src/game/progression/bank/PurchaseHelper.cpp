/*
 * Runs coin purchases in two separate ways. Immediate, delayed and short-balance purchases share
 * the fields of the latest purchase, which rememberPurchase overwrites, so only one of them can
 * wait at a time. Confirmed purchases wait in awaiting_ instead, each with its own product, price
 * and buyer, and return through confirmationAnswered without reading the shared fields. Where
 * coins are due, they are taken before getContent is called; a refused payment leads to
 * failedPurchase.
 */
#include "game/progression/bank/PurchaseHelper.h"

#include "foundation/Log.h"
#include "foundation/objects/Dictionary.h"
#include "game/shell/Manager.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"

#include <algorithm>

namespace pello {

BankInterface* PurchaseHelper::bank() {
    // Null until the Manager is initialised, so callers test the result before using it.
    return Manager::isInitialized() ? Manager::sharedManager()->bank() : nullptr;
}

void PurchaseHelper::rememberPurchase(const std::string& productId, int cost, PurchaseDelegate* buyer,
                                      bool delayed) {
    // A purchase started while another waits replaces it; the old offer can no longer end it.
    shortBalance_ = nullptr;
    pendingPurchase_ = false;
    buyer_ = buyer;
    auto* object = dynamic_cast<Object*>(buyer);
    buyerObject_ = object;
    buyerIsObject_ = object != nullptr;
    costToMakePurchase_ = cost;
    delayed_ = delayed;
    productId_ = productId;
}

PurchaseDelegate* PurchaseHelper::buyer() const {
    if (buyerIsObject_ && !buyerObject_) return nullptr;
    return buyer_;
}

void PurchaseHelper::purchaseProduct(const std::string& productId, int cost, PurchaseDelegate* buyer,
                                     bool confirm) {
    rememberPurchase(productId, cost, buyer, false);
    BankInterface* coins = bank();
    // A true result from showConfirmation means the purchase is waiting or already refused, so
    // nothing more may happen here. With no bank or too few coins the player is not asked to
    // confirm, and the call goes on to the unconfirmed overload, which deals with both cases.
    if (confirm && coins && coins->canMakePaymentWithCoinValue(static_cast<float>(cost)) &&
        showConfirmation(productId, cost, buyer))
        return;
    purchaseProduct(productId, cost, buyer);
}

void PurchaseHelper::purchaseProduct(const std::string& productId, int cost, PurchaseDelegate* buyer) {
    rememberPurchase(productId, cost, buyer, false);
    BankInterface* coins = bank();
    if (coins && coins->canMakePaymentWithCoinValue(static_cast<float>(cost))) {
        completePurchase();
        return;
    }
    if (!coins) {
        logLine(LogLevel::Warning, "PurchaseHelper: no bank; %s cannot be bought", productId.c_str());
        pendingPurchase_ = true;
        purchaseCanceled();
        return;
    }
    offerShortBalance();
}

void PurchaseHelper::delayedPurchaseProduct(const std::string& productId, int cost, PurchaseDelegate* buyer) {
    rememberPurchase(productId, cost, buyer, true);
    PurchaseDelegate* receiver = this->buyer();
    // Here the buyer decides, not the bank. A buyer that answers no, or has gone, leads to the
    // short-balance box.
    if (receiver && receiver->canMakePayment()) {
        completePurchaseWithDelay(true);
        return;
    }
    offerShortBalance();
}

void PurchaseHelper::offerShortBalance() {
    logLine("PurchaseHelper: the balance cannot pay %s (%d coins); it waits for the player",
            productId_.c_str(), costToMakePurchase_);
    // Set before the offer can be answered, because shortBalanceAnswered ignores answers while no
    // purchase is pending. If no box can be shown, purchaseCanceled clears it again and the buyer
    // hears of the failure at once.
    pendingPurchase_ = true;
    if (!showShortBalanceOffer()) purchaseCanceled();
}

// The box goes where the confirmation would; without it the purchase cannot wait for anything.
bool PurchaseHelper::showShortBalanceOffer() {
    MenuManager* menus = Manager::isInitialized() ? Manager::sharedManager()->menuManager() : nullptr;
    CCNode* screen = menus ? menus->currentMenu() : nullptr;
    BankInterface* coins = bank();
    Ref<ShortBalanceOffer> offer =
        makeRef<ShortBalanceOffer>(costToMakePurchase_, coins ? coins->currentAmount() : 0);
    Ref<MessageBox> box = screen ? offer->makeBox() : nullptr;
    if (!box) {
        logLine(LogLevel::Warning, "PurchaseHelper: the box %s cannot be shown; %s is dropped",
                ShortBalanceOffer::kBoxName, productId_.c_str());
        return false;
    }
    // Stored only once the box exists. Besides keeping the offer alive, this reference marks which
    // offer is current.
    shortBalance_ = offer;
    screen->addChild(box.get(), MessageBox::kZOrder);
    return true;
}

void PurchaseHelper::shortBalanceAnswered(ShortBalanceOffer* offer, bool complete) {
    // Only the current offer may end the purchase. If purchase B replaces waiting purchase A,
    // rememberPurchase has already let go of A's offer, so a late answer to A's box matches
    // nothing and B keeps waiting.
    if (!offer || offer != shortBalance_.get() || !pendingPurchase_) return;
    Ref<ShortBalanceOffer> keep(offer);
    shortBalance_ = nullptr;
    if (complete && !buyer()) {
        // Coins are never taken for an item that nobody is left to hand out.
        logLine("PurchaseHelper: the buyer of %s has gone; the purchase is dropped", productId_.c_str());
        complete = false;
    }
    if (complete)
        purchaseDone();
    else
        purchaseCanceled();
}

void PurchaseHelper::completePurchaseWithDelay(bool delayed) {
    // Copied because the buyer may start another purchase from its callback, and rememberPurchase
    // would then overwrite productId_.
    std::string productId = productId_;
    if (!delayed) {
        BankInterface* coins = bank();
        // The bank checks the balance again here, so coins spent while the purchase waited lead to
        // a refusal and not to a free item.
        if (!coins || !coins->makePaymentWithCoinValue(costToMakePurchase_)) {
            logLine("PurchaseHelper: the payment of %d coins for %s was refused; nothing is handed out",
                    costToMakePurchase_, productId.c_str());
            pendingPurchase_ = false;
            failedPurchase();
            return;
        }
    }
    // Cleared before the buyer is told: if getContent starts a new purchase that has to wait, the
    // flag set for that one must survive.
    pendingPurchase_ = false;
    if (PurchaseDelegate* receiver = buyer()) {
        // Keeps an Object buyer alive through its own callback; for any other buyer this reference
        // is empty.
        Ref<Object> keep(buyerObject_.get());
        receiver->getContent(productId);
    }
}

void PurchaseHelper::failedPurchase() {
    if (PurchaseDelegate* receiver = buyer()) {
        Ref<Object> keep(buyerObject_.get());
        receiver->failedPurchase();
    }
}

void PurchaseHelper::purchaseDone() {
    shortBalance_ = nullptr;
    // Does nothing more when no purchase waits, so calling it twice cannot pay or deliver twice.
    if (pendingPurchase_) completePurchaseWithDelay(delayed_);
}

void PurchaseHelper::purchaseCanceled() {
    shortBalance_ = nullptr;
    pendingPurchase_ = false;
    failedPurchase();
    productId_.clear();
}

bool PurchaseHelper::showConfirmation(const std::string& productId, int cost, PurchaseDelegate* buyer) {
    // The Manager needs no test here: the caller has just received a bank, which bank() returns
    // only once the Manager is initialised.
    MenuManager* menus = Manager::sharedManager()->menuManager();
    CCNode* screen = menus ? menus->currentMenu() : nullptr;
    forgetAnsweredConfirmations();
    Ref<PurchaseConfirmation> confirmation = makeRef<PurchaseConfirmation>(productId, cost, buyer);
    if (!screen) {
        // A purchase the player could not confirm is refused rather than made unasked.
        logLine(LogLevel::Warning, "PurchaseHelper: no screen to ask on; %s is not bought",
                productId.c_str());
        // The refusal travels through confirmationAnswered, so the buyer hears of it inside this
        // call. Returning true then stops the caller from buying without a confirmation.
        confirmation->failedPurchase();
        return true;
    }
    // The tag serves as a text key, so the formatted price is stored under "2".
    Ref<Dictionary> tags = Dictionary::create(
        {{std::to_string(kPriceTag), Value(Utils::sharedUtils()->formattedNumberStringFromInt(cost))}});
    Ref<MessageBoxLocalizationContentProvider> provider =
        MessageBoxLocalizationContentProvider::contentProviderWithTagDictonary(tags.get());
    Ref<MessageBox> box = MessageBoxDescriptionCache::messageBoxWithDescriptionName(
        kConfirmationBox, confirmation.get(), provider.get());
    if (!box) {
        logLine(LogLevel::Warning, "PurchaseHelper: the box %s cannot be shown; %s is not bought",
                kConfirmationBox, productId.c_str());
        // A purchase the player could not confirm is refused rather than made unasked.
        confirmation->failedPurchase();
        return true;
    }
    // The strong reference keeps the confirmation alive while its box is up. The weak one only
    // observes the box, so a box removed with its screen can be noticed later.
    awaiting_.push_back({confirmation, WeakRef<MessageBox>(box.get())});
    screen->addChild(box.get(), MessageBox::kZOrder);
    return true;
}

void PurchaseHelper::confirmationAnswered(PurchaseConfirmation* confirmation, bool accepted) {
    Ref<PurchaseConfirmation> keep(confirmation);
    // Removed before the buyer is told, so a purchase started from its callback no longer finds
    // this one in the list.
    std::erase_if(awaiting_,
                  [confirmation](const Awaiting& entry) { return entry.purchase.get() == confirmation; });
    PurchaseDelegate* receiver = confirmation->buyer();
    if (!accepted) {
        if (receiver) receiver->failedPurchase();
        return;
    }
    BankInterface* coins = bank();
    // The price comes from the confirmation, since costToMakePurchase_ may belong to a later
    // purchase. The balance is tested again as well: with 100 coins, two boxes of 60 can be up
    // together, but accepting the first leaves 40 and the second is refused.
    if (!coins || !coins->makePaymentWithCoinValue(confirmation->cost())) {
        logLine("PurchaseHelper: the payment of %d coins for %s was refused; nothing is handed out",
                confirmation->cost(), confirmation->productId().c_str());
        if (receiver) receiver->failedPurchase();
        return;
    }
    if (receiver) receiver->getContent(confirmation->productId());
}

// A box that went without an answer (its screen was replaced) leaves its purchase unpaid.
void PurchaseHelper::forgetAnsweredConfirmations() {
    std::erase_if(awaiting_, [](const Awaiting& entry) { return entry.purchase->answered() || !entry.box; });
}

// Filters the list itself, because an entry whose box has gone stays in awaiting_ until the next
// confirmation is prepared.
std::size_t PurchaseHelper::awaitingConfirmationCount() const {
    return static_cast<std::size_t>(
        std::count_if(awaiting_.begin(), awaiting_.end(),
                      [](const Awaiting& entry) { return !entry.purchase->answered() && entry.box; }));
}

void PurchaseHelper::resetForTesting() {
    awaiting_.clear();
    shortBalance_ = nullptr;
    buyer_ = nullptr;
    buyerObject_ = nullptr;
    buyerIsObject_ = false;
    costToMakePurchase_ = 0;
    pendingPurchase_ = delayed_ = false;
    productId_.clear();
}

} // namespace pello
