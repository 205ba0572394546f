/*
 * Carries the steps the reward kinds share: reading the coins, raising them for one showing,
 * showing and closing the pop-up, paying, and raising the level. A kind calls raiseCoinsForShowing
 * before payCoins, because payCoins hands the bank whatever the latest showing stored in
 * coinsOfShowing_.
 */
#include "game/progression/levelup/LevelUpObject.h"

#include "foundation/Log.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/levelup/RewardPopup.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/data/TableEntryReader.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"

namespace pello {

void LevelUpObject::initObjWithValues(const Dictionary* values, ProgressManager* manager) {
    progressManager_ = manager;
    TableEntryReader reader(values, "progressList", className());
    // A damaged reward pays what a missing one does.
    int coins =
        reader.has("coins") ? reader.readInt("coins", kDefaultCoins, 0, TableLimits::kMaximumPrice) : 0;
    coinsAwarded_ = coins != 0 ? coins : kDefaultCoins;
    coinsOfShowing_ = coinsAwarded_;
}

int LevelUpObject::raiseCoinsForShowing() {
    // Starts from the table's coins, not from the last showing's. If a skill turns 1000 into 1200,
    // a second showing gives 1200 again instead of raising the 1200.
    int coins = coinsAwarded_;
    if (auto* skill = SkillsManagerInterface::activeSkillAs<LevelUpSkillProtocol>())
        coins = skill->applySkillInValue(coins);
    coinsOfShowing_ = coins;
    return coins;
}

bool LevelUpObject::presentPopup(CCNode* target, RewardPopup* popup) {
    if (!target || !popup) {
        logLine(LogLevel::Warning, "%s: no screen or pop-up to show the reward on", className());
        return false;
    }
    target->addChild(popup, kPopupZ);
    popup_ = popup;
    return true;
}

void LevelUpObject::payCoins() {
    if (bank_) bank_->addLevelUpCoins(coinsOfShowing_);
}

void LevelUpObject::performCharacterLevelUp() {
    if (progressManager_)
        progressManager_->performCharacterLevelUp();
    else
        ProgressManager::performCharacterLevelUpOn(Savegame::sharedSavegame());
}

// The pop-up is held weakly, so closing does nothing when none was shown or it has already gone.
void LevelUpObject::exitPopup() {
    if (RewardPopup* shown = popup_.get()) shown->exitAnimation();
}

} // namespace pello
