// The run's endless course (GameLayer, continued): the generator that places towers, coins and
// hazard clusters ahead of the view.
#include "game/gameplay/GameLayer.h"
#include "game/gameplay/animation/VSZAnimationNode.h"
#include "game/gameplay/world/level/CourseGenerator.h"
#include "game/gameplay/world/towers/TowerClasses.h"
#include "orrery/sprites/CCSprite.h"

namespace pello {

CourseGenerator* GameLayer::course() const {
    // The cast is unchecked and relies on setupCourse storing a CourseGenerator in course_. Before
    // setup the result is null, so callers test it.
    return static_cast<CourseGenerator*>(course_.get());
}

void GameLayer::setupCourse() {
    Ref<CourseGenerator> generator = CourseGenerator::generatorForRun(this);
    generator->loadCoinPatterns();
    generator->resetCoinVariables();
    installTowerMaker(generator->towerMaker());
    // course_ is set only after the coin patterns and variables are ready, so course() gives no
    // half-prepared generator to spawnCourse.
    course_ = Ref<Object>(generator.get());
    prepareTowerParts(recycling_.makeTowerParts());
}

void GameLayer::spawnCourse() {
    if (CourseGenerator* generator = course()) generator->spawnStep();
}

void GameLayer::createETTutorial(CCNode* tile) {
    CourseGenerator* generator = course();
    // The tower maker's createETTutorial is itself a callable that may be unset, so it is tested
    // along with the generator before the call.
    if (tile && generator && generator->towerMaker().createETTutorial)
        generator->towerMaker().createETTutorial(tile);
}

// The run's recycling stores (RunRecycling) keep these.

Ref<CCSprite> GameLayer::takeCoinSprite(int value) {
    return recycling_.takeCoinSprite(value);
}

void GameLayer::keepCoinSprite(int value, Ref<CCSprite> sprite) {
    // The sprite is moved on, so the store receives this reference without another one being
    // taken.
    recycling_.keepCoinSprite(value, std::move(sprite));
}

Ref<VSZAnimationNode> GameLayer::takeCoinLight(VSZAnimationData* data) {
    return recycling_.takeCoinLight(data);
}

void GameLayer::keepCoinLight(Ref<VSZAnimationNode> light) {
    recycling_.keepCoinLight(std::move(light));
}

} // namespace pello
