#include "game/progression/levelup/LevelUpObject.h"

#include "foundation/Log.h"
#include "game/progression/TableEntryReader.h"
#include "game/progression/levelup/ProgressManager.h"
#include "game/progression/levelup/RewardPopup.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"

namespace pello {

void LevelUpObject::initObjWithValues(const Dictionary* values, ProgressManager* manager) {
    progressManager_ = manager;
    TableEntryReader reader(values, "progressList", className());
    int coins = reader.has("coins") ? reader.readInt("coins", 0) : 0;
    coinsAwarded_ = coins != 0 ? coins : kDefaultCoins;
    coinsOfShowing_ = coinsAwarded_;
}

int LevelUpObject::raiseCoinsForShowing() {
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

void LevelUpObject::exitPopup() {
    if (RewardPopup* shown = popup_.get()) shown->exitAnimation();
}

} // namespace pello
