/*
 * Carries out a reward that raises one consumable, found by its table key. A request is checked
 * before anything is stored or shown, so a refusal pays nothing and only calls the failure
 * callback. Otherwise the pop-up appears, and its dismissal pays the coins, raises the consumable,
 * levels the character up, closes the pop-up and reports the result.
 */
#include "game/progression/levelup/LevelUpConsumable.h"

#include "foundation/Log.h"
#include "game/progression/levelup/LevelUpRewardPopup.h"
#include "game/shell/data/LocalizationManager.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"

namespace pello {

void LevelUpConsumable::initObjWithValues(const Dictionary* values, ProgressManager* manager) {
    LevelUpObject::initObjWithValues(values, manager);
    consumableLevel_ = TableEntryReader(values, "progressList", className())
                           .readInt("index", 0, 1, ConsumableInterface::kMaxLevel);
}

void LevelUpConsumable::executeLevelUp(const ServiceObject<Object, ConsumablesManagerInterface>& consumables,
                                       BankInterface* bank, CCNode* target,
                                       std::function<void(int, const std::string&)> succeeded,
                                       std::function<void()> failed) {
    ConsumableInterface* consumable = consumables ? consumables->getConsumableWithName(type_) : nullptr;
    if (!consumable)
        logLine(LogLevel::Warning, "%s: no consumable \"%s\"; the reward is skipped", className(),
                type_.c_str());
    // For an entry of level 3, a consumable at level 3 or 4 is refused, while one at 1 or 2 goes
    // on. An entry level of 0 is refused for any consumable.
    if (!consumable || consumable->currentLevel() >= consumableLevel_ ||
        consumableLevel_ > consumable->maxLevel()) {
        if (failed) failed();
        return;
    }
    source_ = consumables.object.get();
    consumables_ = consumables.service;
    bank_ = bank;
    target_ = target;
    succeeded_ = std::move(succeeded);
    showing_ = true;
    presentPopupForConsumable(consumable);
}

void LevelUpConsumable::presentPopupForConsumable(ConsumableInterface* consumable) {
    // Chosen before the upgrade takes place, so level 0 still reads as an unlock and levels from 1
    // up as an upgrade.
    std::string action = LocalizationManager::sharedLocalizationManager()->textForKey(
        consumable->currentLevel() > 0 ? "levelUp_upgraded" : "levelUp_unlocked");
    int coins = raiseCoinsForShowing();
    Ref<Invocation> finish = Invocation::create(
        this, "dismissPopupWithSuccess:", [](Object* self, const std::vector<Value>&) -> Value {
            auto* entry = static_cast<LevelUpConsumable*>(self);
            // The consumable is looked up again by key instead of keeping its pointer while the
            // pop-up is open. If the manager has gone by then, null is passed on.
            ConsumablesManagerInterface* source = entry->consumables();
            entry->dismissPopupWithSuccess(source ? source->getConsumableWithName(entry->type_) : nullptr);
            return Value();
        });
    Ref<LevelUpRewardPopup> shown =
        LevelUpRewardPopup::layerWithColor(ccc4(0, 0, 0, 255), finish.get(), coins, consumable->iconName(),
                                           consumable->name(), action, consumable->genericDescriptionText());
    // With no pop-up to wait for, the reward is completed at once.
    if (!presentPopup(target_.get(), shown.get())) dismissPopupWithSuccess(consumable);
}

void LevelUpConsumable::dismissPopupWithSuccess(ConsumableInterface* consumable) {
    // Lets each showing pay and upgrade only once, however often dismissal is called.
    if (!showing_) return;
    showing_ = false;
    payCoins();
    // Exactly one level, also where the consumable stood more than one below the entry's level.
    if (ConsumablesManagerInterface* source = consumables(); source && consumable)
        source->increaseLevelOfConsumable(consumable);
    performCharacterLevelUp();
    exitPopup();
    if (auto done = std::move(succeeded_)) done(coinsOfShowing_, type_);
}

} // namespace pello
