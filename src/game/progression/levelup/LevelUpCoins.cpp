/*
 * Runs a coins-only reward from pop-up to payment. The request is stored, the pop-up shown, and
 * its finish invocation leads to dismissPopupWithSuccess, which pays, levels the character up,
 * closes the pop-up and reports the coins.
 */
#include "game/progression/levelup/LevelUpCoins.h"

#include "game/progression/levelup/LevelUpCoinsRewardPopup.h"

namespace pello {

void LevelUpCoins::executeLevelUp(BankInterface* bank, CCNode* target, std::function<void(int)> succeeded,
                                  std::function<void()>) {
    bank_ = bank;
    target_ = target;
    succeeded_ = std::move(succeeded);
    showing_ = true;
    presentPopupForCoins();
}

void LevelUpCoins::presentPopupForCoins() {
    int coins = raiseCoinsForShowing();
    Ref<Invocation> finish = Invocation::create(
        this, "dismissPopupWithSuccess", [](Object* self, const std::vector<Value>&) -> Value {
            static_cast<LevelUpCoins*>(self)->dismissPopupWithSuccess();
            return Value();
        });
    Ref<LevelUpCoinsRewardPopup> shown =
        LevelUpCoinsRewardPopup::layerWithColor(ccc4(0, 0, 0, 255), finish.get(), coins);
    // Coins are paid even where nothing can be shown: this entry never fails.
    if (!presentPopup(target_.get(), shown.get())) dismissPopupWithSuccess();
}

void LevelUpCoins::dismissPopupWithSuccess() {
    // A repeated dismissal ends here, so one showing pays once.
    if (!showing_) return;
    showing_ = false;
    payCoins();
    performCharacterLevelUp();
    exitPopup();
    // The callback is moved to a local first, so it can start another reward without overwriting
    // the function being run.
    if (auto done = std::move(succeeded_)) done(coinsOfShowing_);
}

} // namespace pello
