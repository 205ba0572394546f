// The run's side of awards, combos and consumables: the combo system that pays awards, and the
// hooks through which each equipped consumable acts on the run when it is activated.
#include "game/gameplay/GameLayer.h"

#include "foundation/Log.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/physics/PhysicsObject.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/shell/GameServices.h"
#include "game/shell/Manager.h"
#include "game/shell/interfaces/ConsumablesManagerInterface.h"
#include "game/shell/interfaces/SkillsManagerInterface.h"

namespace pello {

void GameLayer::createComboSystem() {
    const auto& service = GameServices::shared().comboSystem;
    // Without a provided service comboSystem_ stays unset, and the methods below treat that as
    // normal: awards are dropped and the streak is 0.
    if (!service.isProvided()) {
        logLine(LogLevel::Warning, "GameLayer: no ComboSystem in this build; awards pay nothing");
        return;
    }
    auto made = service.make();
    // Both parts of the result are kept: the object itself and the service interface that the
    // award and streak calls go through.
    comboSystemObject_ = made.object;
    comboSystem_ = made.service;
}

void GameLayer::notifyAwardBonusWithFormat(const std::string& format) {
    if (comboSystem_) comboSystem_->receivedAwardBonusWithFormat(format);
}

int GameLayer::getStreak() const {
    return comboSystem_ ? comboSystem_->getStreak() : 0;
}

void GameLayer::checkForActiveConsumablesAndActivateThem() {
    ConsumablesManagerInterface* consumables = ConsumablesManagerInterface::ofManager();
    if (!consumables) return;
    // Each activation is meant to act on the run through one of the notify hooks below, so the
    // runner and the course should exist by now; hooks that find them missing skip their effect.
    for (ConsumableInterface* consumable : consumables->getActiveConsumables())
        consumable->activate();
}

void GameLayer::notifyBoostActivation(ConsumableInterface* consumable) {
    if (!consumable) return;
    float units = consumable->valueForCurrentLevel();
    if (auto* skill = SkillsManagerInterface::activeSkillAs<DistanceSkillProtocol>())
        units = static_cast<float>(skill->applySkillInValue(static_cast<int>(units)));
    // This must come before the runner is told, because it computes boostTargetX_, which the next
    // line passes on. It also changes the pace of the difficulty clock.
    startBoostOverUnits(units);
    if (runner_) runner_->startBoostingTillXIs(boostTargetX_);
}

void GameLayer::notifyMagnetActivation(ConsumableInterface* consumable) {
    if (consumable && runner_) runner_->activateMagnetWithReach(consumable->valueForCurrentLevel());
}

void GameLayer::notifyJewelBoxActivation(ConsumableInterface* consumable) {
    // The value for the current level goes to the course generator, so before setupCourse the
    // activation has no effect.
    if (consumable && course()) course()->notifyJewelBoxActivation(consumable->valueForCurrentLevel());
}

void GameLayer::notifyAmplifierActivation(ConsumableInterface* consumable) {
    if (consumable) activateAmplifierWithValue(consumable->valueForCurrentLevel());
}

void GameLayer::notifyReviveActivation(ConsumableInterface* consumable) {
    if (!consumable) return;
    // One life is the base amount. An active revive skill replaces it with whatever it makes of 1,
    // so a skill that doubles would grant 2.
    int lives = 1;
    if (auto* skill = SkillsManagerInterface::activeSkillAs<ReviveSkillProtocol>())
        lives = skill->applySkillInValue(1);
    if (runner_) runner_->grantExtraLives(lives);
}

} // namespace pello
