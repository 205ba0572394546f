/*
 * Runs a suit reward: executeLevelUp checks that the suit is still locked and shows the pop-up,
 * and its dismissal pays the coins, unlocks the suit, raises the level and reports success. Unlike
 * a slot reward there is no animation to wait for, so one flag, showing_, is enough to let each
 * showing pay once.
 */
#include "game/progression/levelup/LevelUpSuit.h"

#include "foundation/Log.h"
#include "game/progression/levelup/LevelUpSuitRewardPopup.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"

namespace pello {

void LevelUpSuit::initObjWithValues(const Dictionary* values, ProgressManager* manager) {
    LevelUpObject::initObjWithValues(values, manager);
    suitId_ = TableEntryReader(values, "progressList", kClassName)
                  .readInt("index", 0, 0, Savegame::kMaximumRecordId - 1);
}

void LevelUpSuit::executeLevelUp(Object* dataSource, BankInterface* bank, CCNode* target,
                                 std::function<void(int, int)> succeeded, std::function<void()> failed) {
    auto* suits = dynamic_cast<LevelUpSuitManagerDelegate*>(dataSource);
    if (!suits) logLine(LogLevel::Warning, "LevelUpSuit: no suit data source; the reward is skipped");
    // Without a data source, or with a suit that is not locked, nothing is stored or paid and only
    // the failure callback runs.
    if (!suits || !suits->isLocked(suitId_)) {
        if (failed) failed();
        return;
    }
    source_ = dataSource;
    bank_ = bank;
    target_ = target;
    succeeded_ = std::move(succeeded);
    // Set before presenting, since a pop-up that cannot be shown leads directly to
    // dismissPopupWithSuccess, which pays only while this flag is set.
    showing_ = true;
    presentPopupForSuit(suitId_, suits->suitIdToIconName(suitId_), suits->nameForSuitId(suitId_),
                        suits->descriptionForSuitId(suitId_));
}

void LevelUpSuit::presentPopupForSuit(int, const std::string& icon, const std::string& name,
                                      const std::string& description) {
    std::string action = LocalizationManager::sharedLocalizationManager()->textForKey("levelUp_unlocked");
    int coins = raiseCoinsForShowing();
    Ref<Invocation> finish = Invocation::create(
        this, "dismissPopupWithSuccess", [](Object* self, const std::vector<Value>&) -> Value {
            static_cast<LevelUpSuit*>(self)->dismissPopupWithSuccess();
            return Value();
        });
    Ref<LevelUpSuitRewardPopup> shown = LevelUpSuitRewardPopup::layerWithColor(
        ccc4(0, 0, 0, 255), finish.get(), coins, icon, name, action, description);
    if (!presentPopup(target_.get(), shown.get())) dismissPopupWithSuccess();
}

void LevelUpSuit::dismissPopupWithSuccess() {
    if (!showing_) return;
    // Cleared before anything is paid, so a second dismissal of the same showing returns above.
    showing_ = false;
    payCoins();
    // The source is held weakly; if it has gone, the unlock is left out while the coins and the
    // level are still given.
    if (auto* suits = dynamic_cast<LevelUpSuitManagerDelegate*>(source_.get()))
        suits->unlockSuitWithId(suitId_);
    performCharacterLevelUp();
    exitPopup();
    if (auto done = std::move(succeeded_)) done(coinsOfShowing_, suitId_);
}

} // namespace pello
