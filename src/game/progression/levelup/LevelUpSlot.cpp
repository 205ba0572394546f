/*
 * Runs a slot reward as a chain of steps: executeLevelUp checks the slot and stores the callers'
 * objects, the pop-up is shown, its dismissal starts the unlock animation, and endedAnim opens the
 * slot, pays and raises the level. step_ moves from Idle to Showing to Animating and back, and
 * each later step returns at once unless it finds the value it expects. The screen may disappear
 * on the way, so the data source is held weakly and looked up again at each step.
 */
#include "game/progression/levelup/LevelUpSlot.h"

#include "foundation/Log.h"
#include "game/progression/consumables/Slot.h"
#include "game/progression/levelup/LevelUpSlotRewardPopup.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"

namespace pello {

void LevelUpSlot::initObjWithValues(const Dictionary* values, ProgressManager* manager) {
    LevelUpObject::initObjWithValues(values, manager);
    slotIndex_ = TableEntryReader(values, "progressList", kClassName).readInt("index", 0, 0, Slot::kMaxLevel);
}

void LevelUpSlot::executeLevelUp(Object* dataSource, BankInterface* bank, CCNode* target,
                                 std::function<void(int)> succeeded, std::function<void()> failed) {
    auto* slots = dynamic_cast<LevelUpSlotManagerDelegate*>(dataSource);
    if (!slots) logLine(LogLevel::Warning, "LevelUpSlot: no slot buttons to open; the reward is skipped");
    // A refused reward leaves the entry's state untouched and pays nothing; only the failure
    // callback runs.
    if (!slots || !slots->isSlotLocked(slotIndex_)) {
        if (failed) failed();
        return;
    }
    source_ = dataSource;
    bank_ = bank;
    target_ = target;
    succeeded_ = std::move(succeeded);
    // Must be set before the pop-up is presented: if it cannot be shown, dismissPopupWithSuccess
    // runs straight away and would return early in any other step.
    step_ = Step::Showing;
    presentPopupForSlot();
}

void LevelUpSlot::presentPopupForSlot() {
    LocalizationManager* texts = LocalizationManager::sharedLocalizationManager();
    int coins = raiseCoinsForShowing();
    Ref<Invocation> finish = Invocation::create(
        this, "dismissPopupWithSuccess", [](Object* self, const std::vector<Value>&) -> Value {
            static_cast<LevelUpSlot*>(self)->dismissPopupWithSuccess();
            return Value();
        });
    Ref<LevelUpSlotRewardPopup> shown = LevelUpSlotRewardPopup::layerWithColor(
        ccc4(0, 0, 0, 255), finish.get(), coins, kIconName, "Slot", texts->textForKey("levelUp_unlocked"),
        texts->textForKey("levelUp_slotDesc"));
    if (!presentPopup(target_.get(), shown.get())) dismissPopupWithSuccess();
}

void LevelUpSlot::dismissPopupWithSuccess() {
    if (step_ != Step::Showing) return;
    // Set before the animation starts, because endedAnim accepts the call only in this step, also
    // when it is called directly below.
    step_ = Step::Animating;
    exitPopup();
    auto* slots = dynamic_cast<LevelUpSlotManagerDelegate*>(source_.get());
    if (!slots) {
        // The screen went away meanwhile: the reward is still the player's.
        endedAnim();
        return;
    }
    // The callback holds its own reference, so the entry stays alive until the animation has
    // reported its end.
    Ref<LevelUpSlot> self(this);
    slots->startUnlockAnimationForIndex(slotIndex_ + 1, [self] { self->endedAnim(); });
}

void LevelUpSlot::openFirstLockedSlotInSavegame() {
    // The slot buttons went away during the animation: the slot the player was shown still opens.
    Savegame* save = Savegame::sharedSavegame();
    if (!save->unlockedSlot1())
        save->setUnlockedSlot1(true);
    else
        save->setUnlockedSlot2(true);
}

// Leaving Animating first makes a repeated end of the animation harmless: the slot, the coins and
// the level are handled once per showing.
void LevelUpSlot::endedAnim() {
    if (step_ != Step::Animating) return;
    step_ = Step::Idle;
    if (auto* slots = dynamic_cast<LevelUpSlotManagerDelegate*>(source_.get()))
        slots->unlockOneSlot();
    else
        openFirstLockedSlotInSavegame();
    payCoins();
    performCharacterLevelUp();
    // The callback is moved to a local, so it may start this entry again and replace succeeded_
    // while it is still running.
    if (auto done = std::move(succeeded_)) done(coinsOfShowing_);
}

} // namespace pello
