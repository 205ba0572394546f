// The run's endless course (GameLayer, continued): the generator that places towers, coins and
// hazard clusters ahead of the view, and how it makes towers.
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/world/CourseGenerator.h"
#include "game/gameplay/world/DynamicTower.h"
#include "game/gameplay/world/TowerClasses.h"

namespace pello {

CourseGenerator* GameLayer::course() const {
    return static_cast<CourseGenerator*>(course_.get());
}

void GameLayer::setupCourse() {
    Ref<CourseGenerator> generator = CourseGenerator::generatorForRun(this);
    generator->loadCoinPatterns();
    generator->resetCoinVariables();
    CourseGenerator::TowerMaker& maker = generator->towerMaker();
    installTowerMaker(maker);
    maker.dynamicTower = [this](CGPoint position, float width, float height) -> PhysicsObject* {
        Ref<DynamicTower> tower = makeAutoreleased<DynamicTower>();
        if (!tower->initWithWorld(world(), position, width, height, this)) return nullptr;
        // The lift's registration lists the tower with the run, which then holds it.
        tower->registerPlatform();
        registerPhysicsObject(tower.get());
        return tower.get();
    };
    maker.setDimensions = [](PhysicsObject* object, CGSize size, bool isCopy) {
        auto* tower = dynamic_cast<Tower*>(object);
        if (!tower) return;
        tower->setDimensions(size);
        if (isCopy) tower->cleanupVisuals(); // the spare world's copy is never drawn
    };
    maker.updateBoostEndingX = [this](float x) {
        if (runner_) runner_->updateBoostEndingX(x);
    };
    maker.notifyLandingTowerCreated = [this](PhysicsObject* tower) {
        if (runner_) runner_->notifyLandingTowerCreated(tower);
    };
    course_ = Ref<Object>(generator.get());
}

void GameLayer::spawnCourse() {
    if (CourseGenerator* generator = course()) generator->spawnStep();
}

} // namespace pello
