// The run's endless course (GameLayer, continued): the generator that places towers, coins and
// hazard clusters ahead of the view, and how it makes towers.
#include "foundation/ClassRegistry.h"
#include "foundation/Log.h"
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/RunnerInterface.h"
#include "game/gameplay/world/CourseGenerator.h"
#include "game/gameplay/world/DynamicTower.h"
#include "game/gameplay/world/Tower.h"

namespace pello {

CourseGenerator* GameLayer::course() const {
    return static_cast<CourseGenerator*>(course_.get());
}

void GameLayer::setupCourse() {
    Ref<CourseGenerator> generator = CourseGenerator::generatorForRun(this);
    generator->loadCoinPatterns();
    generator->resetCoinVariables();
    CourseGenerator::TowerMaker& maker = generator->towerMaker();
    // A new tower joins the run with its lift (registerPlatform lists both) and as a physics object.
    auto join = [this](Tower* tower) -> PhysicsObject* {
        tower->registerPlatform();
        registerPhysicsObject(tower);
        return tower;
    };
    maker.tower = [this, join](CGPoint position, float width, float height, int type) -> PhysicsObject* {
        Ref<Tower> tower = makeAutoreleased<Tower>();
        if (!tower->initWithWorld(world(), position, width, height, this, type)) return nullptr;
        return join(tower.get());
    };
    maker.dynamicTower = [this, join](CGPoint position, float width, float height) -> PhysicsObject* {
        Ref<DynamicTower> tower = makeAutoreleased<DynamicTower>();
        if (!tower->initWithWorld(world(), position, width, height, this)) return nullptr;
        return join(tower.get());
    };
    maker.isXInsideRedArea = [](PhysicsObject* tower, float x) {
        auto* made = dynamic_cast<Tower*>(tower);
        return made && made->isXInsideRedArea(x);
    };
    maker.notifyLandingTowerCreated = [this](PhysicsObject* tower) {
        if (runner_) runner_->notifyLandingTowerCreated(tower);
    };
    maker.levelTower = [this](const std::string& className, b2World* inWorld, CGPoint position, float width,
                              float height) -> Ref<PhysicsObject> {
        Ref<Tower> tower = ClassRegistry::shared().create(className).cast<Tower>();
        if (!tower) {
            logLine("GameLayer: level tower class %s is no tower; a plain tower is placed",
                    className.c_str());
            tower = makeRef<Tower>();
        }
        if (!tower->initWithWorld(inWorld, position, width, height, this)) return nullptr;
        return Ref<PhysicsObject>(tower.get());
    };
    maker.setDimensions = [](PhysicsObject* object, CGSize size, bool isCopy) {
        auto* tower = dynamic_cast<Tower*>(object);
        if (!tower) return;
        tower->setDimensions(size);
        if (isCopy) tower->cleanupVisuals();
    };
    maker.createVisuals = [](PhysicsObject* object) {
        if (auto* tower = dynamic_cast<Tower*>(object)) tower->createVisuals();
    };
    maker.registerPlatform = [](PhysicsObject* object, bool playMode) {
        auto* tower = dynamic_cast<Tower*>(object);
        if (!tower) return;
        if (playMode)
            tower->registerPlatform();
        else
            tower->unregisterPlatform();
    };
    course_ = Ref<Object>(generator.get());
}

void GameLayer::spawnCourse() {
    if (CourseGenerator* generator = course()) generator->spawnStep();
}

} // namespace pello
