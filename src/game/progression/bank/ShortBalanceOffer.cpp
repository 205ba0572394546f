/*
 * Builds the short-balance box and carries its outcome back to the PurchaseHelper. Refusing ends
 * the offer at once. Asking for free coins opens the coin service's screen and waits for the
 * notification that it was hidden, after which freeCoinsHidden compares the new balance with the
 * price. Every ending passes through end, where only the first one counts.
 */
#include "game/progression/bank/ShortBalanceOffer.h"

#include "coins/CoinsService.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/progression/bank/PurchaseHelper.h"
#include "game/shell/Manager.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/services/CoinServiceManager.h"
#include "game/shell/utils/NumberFormatUtils.h"
#include "game/ui/messagebox/MessageBox.h"
#include "game/ui/messagebox/content/MessageBoxLocalizationContentProvider.h"
#include "game/ui/messagebox/descriptions/MessageBoxDescriptionCache.h"

#include <algorithm>
#include <cstdint>

namespace pello {

namespace {
// Both numbers go into one text section, so each is bound to its line's key rather than to the
// section's tag. The localised line is never a format: its placeholder is filled as text.
class ShortBalanceTexts : public NullContentProvider {
  public:
    ShortBalanceTexts(std::string price, std::string missing)
        : price_(std::move(price)), missing_(std::move(missing)) {}
    std::string stringContentFormat(const std::string& text, int) override {
        std::string localised = LocalizationManager::sharedLocalizationManager()->textForKey(text);
        if (text == ShortBalanceOffer::kPriceText)
            return MessageBoxLocalizationContentProvider::fillPlaceholder(localised, Value(price_));
        if (text == ShortBalanceOffer::kMissingText)
            return MessageBoxLocalizationContentProvider::fillPlaceholder(localised, Value(missing_));
        return localised;
    }

  private:
    std::string price_, missing_;
};
} // namespace

ShortBalanceOffer::ShortBalanceOffer(int cost, int balance) : cost_(cost) {
    // A balance below zero (income may take it there) still yields a count that fits.
    const std::int64_t shortBy = std::int64_t(cost) - std::max<std::int64_t>(balance, 0);
    // A cost of 100 on a balance of 30 is short by 70; on a balance of -20, which counts as 0, it
    // is short by 100. The lower limit of 1 matters for delayed purchases, which can arrive here
    // with a balance that covers the price.
    missing_ = int(std::clamp<std::int64_t>(shortBy, 1, INT32_MAX));
}

ShortBalanceOffer::~ShortBalanceOffer() {
    // The notification center was given this object as the observer, so the registration must not
    // outlive it.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

Ref<MessageBox> ShortBalanceOffer::makeBox() {
    Utils::Toolbox* utils = Utils::sharedUtils();
    // A local object, so the box can draw on these texts only while it is being built.
    ShortBalanceTexts texts(utils->formattedNumberStringFromInt(cost_),
                            utils->formattedNumberStringFromInt(missing_));
    return MessageBoxDescriptionCache::messageBoxWithDescriptionName(kBoxName, this, &texts);
}

void ShortBalanceOffer::getFreeCoins() {
    // A second press while the screen is open must neither register another observer nor show the
    // screen again.
    if (answered_ || showingFreeCoins_) return;
    MenuManager* menus = Manager::isInitialized() ? Manager::sharedManager()->menuManager() : nullptr;
    CCNode* screen = menus ? menus->currentMenu() : nullptr;
    if (!screen || !CoinsService::hasStarted()) {
        logLine(LogLevel::Warning, "ShortBalanceOffer: the free-coins screen is not available; the purchase "
                                   "is dropped");
        end(false);
        return;
    }
    // The flag and the observer are both in place before show, so even a screen that closes at
    // once reaches freeCoinsHidden.
    showingFreeCoins_ = true;
    // Held weakly because the offer can be released while the screen is open, for instance when
    // another purchase replaces this one.
    WeakRef<Object> weak(this);
    NotificationCenter::defaultCenter()->addObserver(
        this, CoinServiceManager::kScreenHidden, [weak](const Notification&) {
            if (auto* offer = dynamic_cast<ShortBalanceOffer*>(weak.get())) offer->freeCoinsHidden();
        });
    CoinServiceManager::sharedCoinServiceManager()->show(screen);
}

void ShortBalanceOffer::refuse() {
    end(false);
}

void ShortBalanceOffer::freeCoinsHidden() {
    if (!showingFreeCoins_) return;
    showingFreeCoins_ = false;
    NotificationCenter::defaultCenter()->removeObserver(this, CoinServiceManager::kScreenHidden);
    BankInterface* bank = Manager::isInitialized() ? Manager::sharedManager()->bank() : nullptr;
    // The balance is read only now, so coins earned on the screen count. For a price of 100 and a
    // balance of 30, earning 70 completes the purchase and earning 69 drops it.
    end(bank && bank->canMakePaymentWithCoinValue(float(cost_)));
}

void ShortBalanceOffer::end(bool complete) {
    if (answered_) return;
    answered_ = true;
    // The helper lets go of the offer while handling the answer, so this reference keeps it alive
    // until the call returns.
    Ref<ShortBalanceOffer> keep(this);
    PurchaseHelper::sharedPurchaseHelper()->shortBalanceAnswered(this, complete);
}

bool ShortBalanceOffer::performMessageBoxOperation(const std::string& name) {
    if (name == kFreeCoinsOperation) {
        getFreeCoins();
        return true;
    }
    if (name == kRefuseOperation) {
        refuse();
        return true;
    }
    return false;
}

} // namespace pello
