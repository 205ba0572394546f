// The end of a run: the failure check, revives with lives (and the tutorial's revive), the revive
// boost, the run result handed to the results screen, and the run's HUD (GameLayer, continued).
#include "foundation/Log.h"
#include "foundation/events/NotificationCenter.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/GameplayEvents.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/WorldNode.h"
#include "game/gameplay/hud/GameHUD.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/coins/Coin.h"
#include "game/gameplay/world/level/ChildLayer.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/gameplay/world/towers/DynamicTower.h"
#include "game/shell/Manager.h"
#include "game/shell/data/GlobalVariables.h"
#include "game/shell/data/Savegame.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"
#include "game/shell/screens/MenuManager.h"
#include "orrery/actions/CCActionInstant.h"
#include "orrery/actions/CCActionInterval.h"
#include "orrery/support/ccSelector.h"

namespace pello {

namespace {
constexpr int kPlayerStateRevive = 6;
constexpr int kPlayerStateDead = 15;
constexpr float kDebugEndScreenDelay = 1.0f;
constexpr float kDebugEndScreenRetry = 0.5f;
constexpr float kTutorialReviveSeconds = 1.5f;
constexpr int kHudZ = 100000;
constexpr unsigned kDistanceRefreshTicks = 6;
constexpr const char* kReviveConsumable = "Revive";
} // namespace

Ref<Dictionary> GameLayer::makeGameOverInfo(float distance, int coins) {
    return Dictionary::create({{"distance", Value(double(distance))}, {"coins", Value(coins)}});
}

int32_t GameLayer::dangerCountAfterRun(int32_t remaining) {
    // A count of 2 or more goes back to 3 and anything lower becomes 0. A run that ends with 2
    // left starts the next with 3, while one that ends with 1 left gets no more.
    return remaining >= 2 ? 3 : 0;
}

void GameLayer::checkIfLevelFailed(float) {
    if (!player_ || !runner_) return;
    int state = runner_->state();
    // The runner has fallen off once its position is a full body height below zero: with a height
    // of 40, at y = -40 or lower.
    bool fellOff = player_->position().y <= -player_->contentSize().height;
    if (!fellOff && state != kPlayerStateDead) return;
    // A reviving runner can still be below the edge. Without this return, each tick until it rose
    // again would revive it anew.
    if (state == kPlayerStateRevive) return;
    // While the tutorial has not been shown, a fall always revives, even with no lives left, so
    // the failure path below is for later runs.
    if (runner_->numLives() >= 1 || !Savegame::sharedSavegame()->showedTutorial()) {
        runner_->revive();
        NotificationCenter::defaultCenter()->post(events::DIE_ANY);
        return;
    }
    if (failedLevel_) return;
    runner_->dieByFalling();
    // runner_ is tested again because dieByFalling runs in between. The level fails only if the
    // runner now reports itself dead.
    if (runner_ && runner_->isDead()) notifyLevelFailed();
}

void GameLayer::notifyLevelFailed() {
    // The flag goes up first: runTick stops checking for failure once it is set, so the end
    // sequence is not started twice. The counters stop before the result is shown.
    failedLevel_ = true;
    stopTravelCounters();
    levelFailed();
}

void GameLayer::levelFailed() {
    // The debug layer's marked child asks for a moment to be seen before the end screen.
    if (debugLayer_ && debugLayer_->getChildByTag(kDebugTag)) {
        runAction(CCSequence::actions(
                      {CCDelayTime::actionWithDuration(kDebugEndScreenDelay).get(),
                       CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, GameLayer::showLevelFailedScreen))
                           .get()})
                      .get());
    } else {
        showLevelFailedScreen();
    }
    // Set on both paths, so during the debug delay it is already true although the screen has not
    // come up yet.
    shownEndScreen_ = true;
}

void GameLayer::showLevelFailedScreen() {
    if (debugLayer_ && debugLayer_->getChildByTag(kDebugTag)) {
        // The method schedules itself again every half second until the marked child is gone, and
        // only then goes on to the result.
        runAction(CCSequence::actions(
                      {CCDelayTime::actionWithDuration(kDebugEndScreenRetry).get(),
                       CCCallFunc::actionWithTarget(this, CC_SELECTOR(this, GameLayer::showLevelFailedScreen))
                           .get()})
                      .get());
        return;
    }
    int coins = runner_ ? runner_->numCoins() : 0;
    // The member keeps the dictionary alive, since the menu manager is handed a bare pointer to
    // it.
    gameOverInfo_ = makeGameOverInfo(distance_, coins);
    logLine(LogLevel::Info, "GameLayer: the run is over: distance %.1f units, %d coins", double(distance_),
            coins);
    if (MenuManager* menus = Manager::sharedManager()->menuManager())
        menus->switchToGameOverMenuWithInfo(gameOverInfo_.get());
    else
        logLine(LogLevel::Warning, "GameLayer: no menu manager to show the run's result");

    Savegame* savegame = Savegame::sharedSavegame();
    savegame->setNumberOfTimesLeftToExplainHazard(
        dangerCountAfterRun(savegame->numberOfTimesLeftToExplainHazard()));
    savegame->setNumberOfTimesLeftToExplainET(dangerCountAfterRun(savegame->numberOfTimesLeftToExplainET()));
    if (!savegame->showedTutorial()) {
        savegame->setShowedTutorial(true);
        savegame->writeSavegameInfo();
    }
    endGame();
}

void GameLayer::notifyPlayerRevive() {
    if (!runner_ || !player_) return;
    bool tutorialShown = Savegame::sharedSavegame()->showedTutorial();
    // The same condition as in checkIfLevelFailed: a revive needs a life, or a tutorial that is
    // not finished.
    if (runner_->numLives() < 1 && tutorialShown) return;
    // Forgetting the last landing makes the next one count as a first, so landedOnTower does not
    // post LANDED_ON_DIFFERENT_TOWER for the tower reached after a revive.
    previousLandedTower_ = nullptr;
    landedOnATower_ = false;
    ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager();
    ConsumableInterface* revive =
        consumables ? consumables->getConsumableWithName(kReviveConsumable) : nullptr;
    if (!revive) return;
    float units = revive->valueForCurrentLevel();
    // The skill works on whole units, so the fraction is cut before it is applied: 12.7 goes in as
    // 12. Without such a skill the fraction stays.
    if (auto* skill = SkillsManagerInterface::activeSkillAs<DistanceSkillProtocol>())
        units = static_cast<float>(skill->applySkillInValue(static_cast<int>(units)));
    float x = player_->position().x;
    // In the tutorial the target is the runner's own x, so the boost covers no distance. Otherwise
    // the units are turned into pixels and added to x.
    boostTargetX_ = tutorialShown ? x + units * kUnitPixels * deviceScale : x;
    runner_->startBoostingTillXIs(boostTargetX_);
}

void GameLayer::startCountTimeToNotifyReviveEndTutorial() {
    // The count is cleared before scheduling, so a second tutorial revive waits the full time as
    // well.
    setCountTimeTutorial(0);
    schedule(CC_SELECTOR(this, GameLayer::countTimeToNotifyReviveEndTutorial));
}

void GameLayer::countTimeToNotifyReviveEndTutorial(float dt) {
    // Paused time is not counted towards the 1.5 seconds.
    if (pauseSystem_ && pauseSystem_->isTimePaused()) return;
    countTimeTutorial_ += dt;
    if (countTimeTutorial_ < kTutorialReviveSeconds) return;
    // Unscheduling before the call makes each countdown notify once.
    unschedule(CC_SELECTOR(this, GameLayer::countTimeToNotifyReviveEndTutorial));
    notifyReviveEndTutorial();
}

void GameLayer::notifyReviveEndTutorial() {
    if (runner_) runner_->notifyLandingTowerCreated(lastTower_);
    // The tutorial's newest tower comes under the revived runner wherever it fell: a runner that
    // fell past its end would otherwise fall again, and again, with nothing left to land on.
    if (auto* tower = dynamic_cast<DynamicTower*>(lastTower_)) tower->makePhysicsFollowPlayer();
}

void GameLayer::createHud() {
    // An existing HUD is kept, so repeated calls do not add a second one to the world.
    if (!worldNode_ || hud_) return;
    Ref<GameHUD> hud = GameHUD::node();
    worldNode_->addChild(hud.get(), kHudZ);
    hud_ = hud.get();
}

void GameLayer::bindHud() {
    if (!hud_) createHud();
    // Tested again because createHud makes nothing when there is no world node.
    if (GameHUD* hud = hud_.get()) {
        hud->bindToLevel(this);
        hud->setCoins(0);
        hud->setDistance(0);
    }
}

void GameLayer::unbindHud() {
    if (GameHUD* hud = hud_.get()) hud->unbind();
}

GameHUD* GameLayer::hud() const {
    return hud_.get();
}

GameHUDInterface* GameLayer::gameHud() const {
    return hud_.get();
}

void GameLayer::refreshHudDistance() {
    // The label changes only on every sixth tick (6, 12, 18 and so on), which spares the work of
    // updating it each time.
    if (tickCount_ % kDistanceRefreshTicks != 0) return;
    if (GameHUD* hud = hud_.get()) hud->setDistance(distance_);
}

void GameLayer::warnAboutComingHazards() {
    CourseGenerator* generator = course();
    GameHUD* hud = hud_.get();
    if (!generator || !hud || generator->hazardsToWarn().empty()) return;
    // Made once: a slot name this long would be a new string every tick a hazard waits.
    static const std::string slot = "distanceToWarnHazards";
    float ahead = GlobalVariables::sharedGlobalVariables()->getGameValue(slot, difficultyTime_);
    // This is a reference to the generator's own list, so a marker erased below is gone from the
    // queue and warns only once.
    std::vector<Ref<Coin>>& markers = generator->hazardsToWarn();
    std::erase_if(markers, [&](const Ref<Coin>& marker) {
        // The marker waits until it is less than the warning distance beyond the right edge. With
        // the edge at 1000 and a distance of 300, one at 1299 warns now and one at 1300 stays
        // queued.
        if (!(marker->position().x - ahead < rightBound_)) return false;
        hud->warnAboutHazard(marker.get());
        return true;
    });
}

void GameLayer::notifyCaughtCoin() {
    if (GameHUD* hud = hud_.get()) hud->updateCoins();
}

} // namespace pello
