// The consumables screen as the results screen: the run's results, and the level-up chain that
// pays the next reward of the level-up list when the player's missions are done.
#include "coins/AnalyticsMixpanel.h"
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "foundation/objects/WeakRef.h"
#include "game/gameplay/animation/VSZAnimationCache.h"
#include "game/menus/consumables/ConsumablesMenu.h"
#include "game/menus/shared/MenuSound.h"
#include "game/progression/levelup/LevelUpCoins.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/LevelUpProtocols.h"
#include "game/shell/interfaces/LevelUpSlotManagerDelegate.h"
#include "game/shell/interfaces/MissionManagerInterface.h"
#include "game/shell/utils/FolderUtils.h"
#include "orrery/actions/CCActionEase.h"
#include "orrery/actions/CCActionMotion.h"
#include "orrery/support/CCArray.h"

#include <algorithm>

namespace pello {

namespace {
// Notifications go out with no sender. An event without data, such as COIN_OVERRUN, leaves the
// info null, so an observer of such an event has no dictionary to read.
void post(const std::string& name, Ref<Dictionary> info = nullptr) {
    NotificationCenter::defaultCenter()->post(name, nullptr, std::move(info));
}
Ref<Dictionary> valueInfo(int value) {
    return Dictionary::create({{"value", Value(value)}});
}

ServiceObject<Object, ProgressManagerInterface> progressManager() {
    return GameServices::shared().progressManager.make();
}
} // namespace

// A null info counts as a run of 0 coins and 0 distance, and is still posted, recorded and counted
// as a clone. The run's coins count twice: with 120 coins and a distance of 900, COINS_TOTAL is
// 240 and COMBINED_SCORE is 1140. COIN_OVERRUN stays out, because 240 is not above 900.
void ConsumablesMenu::notifyGameEndingStatsWithInfo(Dictionary* info) {
    int coins = info ? info->intForKey("coins") : 0;
    float distance = info ? info->floatForKey("distance") : 0;
    post("TRAVEL_TOTAL", valueInfo(int(distance)));
    int doubled = coins * 2;
    post("COMBINED_SCORE", valueInfo(int(distance + float(doubled))));
    post("COINS_TOTAL", valueInfo(doubled));
    if (float(doubled) > distance) post("COIN_OVERRUN");

    // The record takes the doubled coins, the same amount that goes to the bank and the counters
    // below. Changing one of these places alone would make the results disagree with the balance.
    Savegame* save = Savegame::sharedSavegame();
    save->recordRunInfoCoins(doubled, distance);
    save->setCloneCount(save->cloneCount() + 1);
    if (runInfo_) {
        runInfo_->setNumCoinsCollected(doubled);
        runInfo_->setDistanceTravelled(distance);
        // The popup gets the amount before doubling: for 120 coins the line above shows 240 and
        // this one passes 120.
        runInfo_->popupMoney(doubled / 2);
    }
    // The income is booked before the coin counter is told to update, and both come before the
    // save at the end.
    if (BankInterface* bank = Manager::sharedManager()->bank()) bank->addIncome(doubled);
    if (coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, true, doubled);
    AnalyticsMixpanel::sharedAnalyticsMixpanel()->gameOver();
    // The results are stored at once: a run's coins must not depend on a later save.
    save->writeSavegameInfo();
}

// Either source is enough: the savegame's own flag, or a mission manager whose active missions are
// all completed. Without an existing manager only the flag counts.
bool ConsumablesMenu::isLevelUpDue() {
    if (Savegame::sharedSavegame()->shouldLevelUp()) return true;
    MissionManagerInterface* missions = MissionManagerInterface::existingInstance();
    return missions && missions->allActiveMissionsCompleted();
}

// Touches go off before the chain starts, so no button can interfere with it. They come back at
// the chain's end, in updateAfterLevelUp or endLevelUpChainWithoutGrant.
void ConsumablesMenu::completedAllActiveMissions() {
    post("LEVEL_UP");
    disableTouches();
    checkForLevelUp();
}

void ConsumablesMenu::checkForLevelUp() {
    if (!isLevelUpDue()) return;
    // A new chain starts with its full number of tries. This must not happen inside levelUp, which
    // calls itself again through abortThisLevelUp and relies on the count to stop asking the list.
    levelUpAttempts_ = 0;
    changeMenuStateTo(kLevellingUp);
}

void ConsumablesMenu::startLevelUpAnimation() {
    Ref<VSZAnimationNode> effect =
        VSZAnimationNode::vszAnimationNodeWithAnimationName(Utils::sharedResourcePath("levelUpOut.vsz"));
    if (!effect) {
        // Without the effect the chain still runs, so the screen comes back to use.
        logLine(LogLevel::Warning, "ConsumablesMenu: the animation \"levelUpOut.vsz\" is missing");

        levelUp();
        return;
    }
    effect->setTexture(resourceTexture("lightTrail"));
    effect->setDelegate(this);
    effect->setPosition(menuGuy_ ? menuGuy_->position() : CGPointZero);
    // The child list keeps the effect alive after the local reference ends. The member is a plain
    // pointer and is valid only while the effect stays a child.
    addChild(effect.get(), 10);
    effect->play();
    sfxLevelUpAnim_ = effect.get();
}

// Can be called when no effect plays. The delegate is cleared before the removal, so the node no
// longer points at this screen, and the member is reset because the removal may free the node.
void ConsumablesMenu::stopLevelUpAnimation() {
    if (!sfxLevelUpAnim_) return;
    sfxLevelUpAnim_->stop();
    sfxLevelUpAnim_->stopAllActions();
    sfxLevelUpAnim_->setDelegate(nullptr);
    sfxLevelUpAnim_->removeFromParentAndCleanup(true);
    sfxLevelUpAnim_ = nullptr;
}

namespace {
// The screen's slot buttons, wherever they sit among its children.
Object* findSlotManager(CCNode* node) {
    if (!node) return nullptr;
    // The search goes depth first and tests the node itself before its children, so the first
    // match in child order wins. A child that is not a CCNode becomes null and ends its branch at
    // the check above.
    if (dynamic_cast<LevelUpSlotManagerDelegate*>(node)) return node;
    CCArray* children = node->children();
    for (uint32_t i = 0; children && i < children->count(); ++i)
        if (Object* found = findSlotManager(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return found;
    return nullptr;
}
} // namespace

// Pays one entry and hands over two callbacks: one of the refresh methods on success,
// abortThisLevelUp on failure. With a list of 3, up to three entries are tried, and the next call
// takes the fallback coins.
void ConsumablesMenu::levelUp() {
    auto progress = progressManager();
    if (!progress) {
        endLevelUpChainWithoutGrant();
        return;
    }
    // One pass over the list at most: past its end the list keeps answering its last entry, and
    // an entry that cannot be applied asks for the next one at once.
    int limit = std::max(progress->levelUpCount(), 1);
    LevelUpEntry* entry = nullptr;
    if (levelUpAttempts_ < limit) {
        ++levelUpAttempts_;
        entry = progress->getNextLevelUp();
    }
    // Owns a coin reward made here until the method returns, since entry itself is only a plain
    // pointer.
    Ref<LevelUpEntry> fallback;
    if (!entry) {
        // Nothing of the list could be paid: the level-up still pays its coins.
        entry = progress->fallbackLevelUp();
        if (!entry) {
            Ref<LevelUpCoins> coins = makeRef<LevelUpCoins>();
            coins->initObjWithValues(nullptr, nullptr);
            fallback = Ref<LevelUpEntry>(coins.get());
            entry = fallback.get();
        }
        // One above the limit marks the entry as the fallback. It also stops the list from being
        // asked again when it gave nothing before the limit was reached.
        levelUpAttempts_ = limit + 1;
    }
    BankInterface* bank = Manager::sharedManager()->bank();
    // The callbacks hold the screen weakly, so one that runs after the screen is gone does
    // nothing.
    WeakRef<Object> weak(this);
    auto self = [weak] { return dynamic_cast<ConsumablesMenu*>(weak.get()); };
    auto failed = [self] {
        if (ConsumablesMenu* menu = self()) menu->abortThisLevelUp();
    };
    // The entry's protocol decides what it is handed: the held consumables, the slot buttons, the
    // savegame or just the bank. The first cast that fits wins, so the order matters for an entry
    // with several protocols.
    if (auto* consumable = dynamic_cast<LevelUpConsumableProtocol*>(entry)) {
        consumable->executeLevelUp(
            Manager::sharedManager()->heldConsumablesManager(), bank, this,
            [self](int coins, const std::string& type) {
                if (ConsumablesMenu* menu = self()) menu->refreshConsumables(coins, type);
            },
            failed);
    } else if (auto* slot = dynamic_cast<LevelUpSlotProtocol*>(entry)) {
        slot->executeLevelUp(
            findSlotManager(this), bank, this,
            [self](int coins) {
                if (ConsumablesMenu* menu = self()) menu->refreshSlots(coins);
            },
            failed);
    } else if (auto* suit = dynamic_cast<LevelUpSuitProtocol*>(entry)) {
        suit->executeLevelUp(
            Savegame::sharedSavegame(), bank, this,
            [self](int coins, int suitId) {
                if (ConsumablesMenu* menu = self()) menu->refreshSuits(coins, suitId);
            },
            failed);
    } else if (auto* reward = dynamic_cast<LevelUpCoinsProtocol*>(entry)) {
        reward->executeLevelUp(
            bank, this,
            [self](int coins) {
                if (ConsumablesMenu* menu = self()) menu->refreshCoins(coins);
            },
            failed);
    } else if (levelUpAttempts_ <= limit) {
        // An entry of no known kind is skipped like a failed one. With a limit of 3, a list entry
        // has a count of 1 to 3 and comes here. The fallback has 4 and ends the chain instead,
        // which keeps it from being fetched over and over.
        abortThisLevelUp();
    } else {
        endLevelUpChainWithoutGrant();
    }
}

// Moves on to the next entry. The count of tries is kept, so a run of failures works through the
// list and then reaches the fallback.
void ConsumablesMenu::abortThisLevelUp() {
    levelUp();
}

// Gives the start button and touches back when nothing was paid. No level change is posted, and no
// new missions are fetched.
void ConsumablesMenu::endLevelUpChainWithoutGrant() {
    animateStartButton();
    enableTouches();
}

void ConsumablesMenu::refreshConsumables(int coins, const std::string& type) {
    // The upgraded consumable shows at once, in its own tab.
    if (consumablesListMenu_) consumablesListMenu_->refreshContentWithAnimation(false);
    // The tab has to change before updateAfterLevelUp: updateMissions asks which tab is visible,
    // and with the consumables in front it refreshes the missions without animation.
    if (tabController_ && consumablesListMenu_)
        tabController_->changeVisibleController(consumablesListMenu_.get(), true);
    if (consumablesListMenu_) consumablesListMenu_->snapToType(type);
    updateAfterLevelUp(coins);
}

void ConsumablesMenu::refreshSlots(int coins) {
    updateAfterLevelUp(coins);
}

void ConsumablesMenu::refreshSuits(int coins, int suitId) {
    if (suitMiniMenu_) suitMiniMenu_->selectSuitWithId(suitId);
    updateAfterLevelUp(coins);
}

void ConsumablesMenu::refreshCoins(int coins) {
    updateAfterLevelUp(coins);
}

// The common end of every paid level-up, reached from all four refresh methods. Touches come back
// last, once the counters, the missions and the start button have been dealt with.
void ConsumablesMenu::updateAfterLevelUp(int coins) {
    post("PLAYER_LEVEL_CHANGED", valueInfo(Savegame::sharedSavegame()->playerLevel()));
    if (coinCounter_) coinCounter_->updateCurrentMoneyWithSound(true, true, coins);
    if (levelCounter_) levelCounter_->refreshContentWithAnimation(true);
    changeMenuStateTo(kIdle);
    updateMissions();
    animateStartButton();
    enableTouches();
}

// The savegame is written after the fetch, and also when there is no mission manager, so a paid
// reward does not wait for a later save.
void ConsumablesMenu::updateMissions() {
    if (MissionManagerInterface* missions = MissionManagerInterface::existingInstance())
        missions->fetchNewMissions();
    Savegame::sharedSavegame()->writeSavegameInfo();
    // The new missions fade in only in their own tab: a reward may have just brought the powers
    // forward, and the missions drawn over them would disagree with the highlighted tab.
    if (missionsList_)
        missionsList_->refreshContentWithAnimation(tabController_ &&
                                                   tabController_->isVisibleController(missionsList_.get()));
}

// Slides a hidden start button in from the right. A visible button is left alone, so a second call
// cannot shift it. With its place at x 300 and a width of 80, it starts at 380 and moves back to
// 300 in 0.2 seconds.
void ConsumablesMenu::animateStartButton() {
    if (!startButton_ || startButton_->visible()) return;
    CGPoint place = startButton_->position();
    // The button is moved aside before it is made visible, so it does not flash up at its final
    // place.
    startButton_->setPosition(CGPointMake(place.x + startButton_->contentSize().width, place.y));
    startButton_->setVisible(true);
    startButton_->runAction(
        CCEaseOut::actionWithAction(CCMoveTo::actionWithDuration(0.2f, place).get(), 1.0f).get());
}

} // namespace pello
